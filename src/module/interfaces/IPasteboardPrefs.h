#pragma once
// The pasteboard around a spread's pages, in points, and the colours of the pasteboard, the
// preview background and the bleed and slug outlines.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPasteboardPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x549};

    /// A negative horizontal margin stands for the page's design width.
    virtual void SetPasteboardMargins(const VokReal& horizontal, const VokReal& vertical) = 0;
    /// A nullptr output is skipped.
    virtual void GetPasteboardMargins(VokReal* horizontal, VokReal* vertical) const = 0;
    /// Colour setters ignore kInvalidUID and swatches outside the workspace's swatch list.
    virtual void SetPasteboardColor(const UID& color) = 0;
    virtual UIDRef GetPasteboardColor() const = 0;
    virtual void SetBackgroundColor(const UID& color) = 0;
    virtual UIDRef GetBackgroundColor() const = 0;
    virtual void SetPasteboardFlag(bool16 flag) = 0;
    virtual bool16 GetPasteboardFlag() const = 0;
    virtual void SetBleedColor(const UID& color) = 0;
    virtual UIDRef GetBleedColor() const = 0;
    virtual void SetSlugColor(const UID& color) = 0;
    virtual UIDRef GetSlugColor() const = 0;
};
