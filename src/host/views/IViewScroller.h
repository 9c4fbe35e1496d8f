#pragma once
// Where a view looks and how large it shows things: the point of the pasteboard at the
// centre of its viewport, and pixels per point.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IViewScroller : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x612};

    enum ScrollMode : int32 {
        /// The point becomes the left-top corner of the viewport.
        kScrollToCorner = 0,
        /// The point becomes the centre of the viewport.
        kScrollToCenter = 1,
    };
    enum ScaleAxis : int32 {
        kHorizontalScale = 0,
        kVerticalScale = 1,
    };

    /// In pasteboard coordinates.
    virtual VokPoint GetViewCenter() const = 0;
    virtual void ScrollTo(const VokPoint& point, int32 mode) = 0;
    /// Scales that are not finite or not above zero change nothing.
    virtual void SetScale(VokReal horizontal, VokReal vertical) = 0;
    virtual VokReal GetHorizontalScale() const = 0;
    virtual VokReal GetVerticalScale() const = 0;
    /// The scale along one axis: kHorizontalScale or kVerticalScale.
    VokReal GetViewScale(int32 axis) const
    {
        return axis == kVerticalScale ? GetVerticalScale() : GetHorizontalScale();
    }
    /// The margin, in pixels, kept free around what is fitted into the view.
    virtual VokReal GetInset() const = 0;
    virtual void SetInset(VokReal pixels) = 0;
};
