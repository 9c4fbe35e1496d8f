#pragma once
// Where a spread's spine lies among its pages, for spreads whose pages do not simply follow
// the document's binding.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

/// No binding location of its own: the spread's pages take their sides from the document.
inline constexpr int32 kBindingLocationUnset = -1;
/// The spine after the spread's last page.
inline constexpr int32 kBindingLocationAtEnd = -2;

class ISpreadBindingLocation : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x530};

    /// The index of the first page after the spine, kBindingLocationAtEnd, or
    /// kBindingLocationUnset.
    virtual int32 Get() const = 0;
    virtual void Set(int32 location) = 0;
};
