#pragma once
// The swatches of a workspace, in their list order. Preferences name their colours by the
// UIDs of these swatches and carry them between documents by their index.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ISwatchList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1f03};

    virtual int32 CountSwatches() const = 0;
    /// A reference with kInvalidUID outside the list.
    virtual UIDRef GetSwatchRefAt(int32 index) const = 0;
    /// -1 when the swatch is not in the list.
    virtual int32 FindSwatch(UID swatch) const = 0;
    /// Appends a swatch of the list's own database.
    virtual void AddSwatch(UID swatch) = 0;
};
