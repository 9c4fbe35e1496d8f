#pragma once
// A ruler guide: a line across its spread or page, horizontal or vertical. Its position is
// its geometry: a horizontal guide's bounds have no height, a vertical one's no width.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IGuideItemData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x3301};

    virtual bool16 IsHorizontal() const = 0;
    virtual void SetHorizontal(bool16 horizontal) = 0;
    /// A page guide runs across its page only, a spread guide across the whole pasteboard.
    virtual bool16 IsPageGuide() const = 0;
    virtual void SetPageGuide(bool16 pageGuide) = 0;
    /// In spread coordinates: the y of a horizontal guide, the x of a vertical one.
    virtual VokReal GetPosition() const = 0;
};
