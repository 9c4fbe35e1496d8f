#pragma once
// Marks parts of a view for redrawing.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IViewInvalidator : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x160a};

    /// rect is in pasteboard coordinates; nullptr invalidates the whole view. With immediately the
    /// view redraws before the next event rather than when idle.
    virtual void InvalidateRect(const VokRect* rect, bool16 immediately) = 0;

    /// What is waiting to be redrawn: the rectangles in order, or the whole view.
    virtual bool16 IsWholeViewInvalid() const = 0;
    virtual const std::vector<VokRect>& GetInvalidRects() const = 0;
    /// Whether the last invalidation asked for an immediate redraw.
    virtual bool16 IsRedrawImmediate() const = 0;
    /// Called once the view has redrawn.
    virtual void Validate() = 0;
};
