#pragma once
// The default margins of new pages, in points, and the colour of margin guides.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// What the margins must leave of a page between opposite sides, in points.
inline constexpr VokReal kMinSpaceInsideMargins = 1.0;

class IMarginPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51e};

    /// A side below 0 or above the largest page side is stored as 0.
    virtual void SetMargins(
        const VokReal& left, const VokReal& top, const VokReal& right, const VokReal& bottom)
        = 0;
    /// A nullptr output is skipped.
    virtual void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const = 0;
    /// -1 once a colour was set by UID.
    virtual int32 GetColorIndex() const = 0;
    /// Ignored for kInvalidUID and for a swatch outside the workspace's swatch list.
    virtual void SetColor(const UID& color) = 0;
    virtual UIDRef GetColor() const = 0;
    virtual void SetShown(bool16 shown) = 0;
    virtual bool16 GetShown() const = 0;
};
