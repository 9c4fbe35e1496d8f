#pragma once
// The swatch a page's paper is shown in. Stored with the page.
//
// Stream layout, little-endian:
//   swatch   UID, 4 bytes (a reference)

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPaperColorData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x133};

    /// kInvalidUID until set: white paper.
    virtual UID GetPaperColorUID() const = 0;
    virtual void SetPaperColorUID(UID swatch) = 0;
};
