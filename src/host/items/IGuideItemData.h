#pragma once
// A ruler guide: a line across its spread or page, horizontal or vertical. Its position is
// its geometry: a horizontal guide's bounds have no height, a vertical one's no width.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"
#include "host/swatches/ISwatchPaint.h"

class IGuideItemData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x3301};

    virtual bool16 IsHorizontal() const = 0;
    virtual void SetHorizontal(bool16 horizontal) = 0;
    /// The spread or page the guide belongs to; kInvalidUID for none.
    virtual UID GetOwnerSpread() const = 0;
    virtual void SetOwnerSpread(UID owner) = 0;
    /// A page guide belongs to a page and runs across it only; a spread guide runs across the
    /// whole pasteboard.
    virtual bool16 IsPageGuide() const = 0;
    /// In spread coordinates: the y of a horizontal guide, the x of a vertical one.
    virtual VokReal GetPosition() const = 0;
    /// The ends of the guide's line in spread coordinates: the left or top end first.
    virtual VokPoint GetFirstEndPoint() const = 0;
    virtual VokPoint GetSecondEndPoint() const = 0;
    /// The colour the guide was given when it was made; false, leaving out alone, for a guide
    /// without a colour of its own, which shows the document's guide colour.
    virtual bool16 GetColor(RGBColor& out) const = 0;
    virtual void SetColor(const RGBColor& color) = 0;
};
