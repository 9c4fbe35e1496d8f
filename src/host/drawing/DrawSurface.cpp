// A window's drawing surface and its invalidations, the state a window would act on.

#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

// Holds the update region and the abort flag, which CShape reads after each child to decide
// whether to go on drawing.
class DrawSurface final : public CVokUnknown<IDrawSurface> {
public:
    explicit DrawSurface(Boss* boss)
        : CVokUnknown<IDrawSurface>(boss)
    {
    }

    Platform::RegionPtr CopyUpdateRegion() const override
    {
        // The caller receives a region of its own, so changing it leaves the surface's region as
        // it was; nullptr means that none is set.
        return fUpdate ? Platform::CopyRegion(*fUpdate) : nullptr;
    }
    // Takes ownership of the region and replaces the previous one; passing nullptr clears it.
    void SetUpdateRegion(Platform::RegionPtr region) override { fUpdate = std::move(region); }
    bool16 IsDrawAborted() const override { return fAborted; }
    void SetDrawAborted(bool16 aborted) override { fAborted = aborted; }

private:
    Platform::RegionPtr fUpdate;
    bool16 fAborted = kFalse;
};

// Collects invalidations until Validate clears them. Rectangles are appended as they come, neither
// merged nor checked for duplicates.
class ViewInvalidator final : public CVokUnknown<IViewInvalidator> {
public:
    explicit ViewInvalidator(Boss* boss)
        : CVokUnknown<IViewInvalidator>(boss)
    {
    }

    // A null rect marks the whole view invalid; rectangles collected earlier stay in the list
    // beside that flag.
    void InvalidateRect(const VokRect* rect, bool16 immediately) override
    {
        if (rect)
            fRects.push_back(*rect);
        else
            fWhole = kTrue;
        // The latest call decides: a kTrue followed by a kFalse leaves the redraw not immediate.
        fImmediate = immediately;
    }
    bool16 IsWholeViewInvalid() const override { return fWhole; }
    const std::vector<VokRect>& GetInvalidRects() const override { return fRects; }
    bool16 IsRedrawImmediate() const override { return fImmediate; }
    void Validate() override
    {
        fRects.clear();
        fWhole = kFalse;
        fImmediate = kFalse;
    }

private:
    std::vector<VokRect> fRects;
    bool16 fWhole = kFalse;
    bool16 fImmediate = kFalse;
};

} // namespace

HOST_IMPLEMENTATION(DrawSurface, kDrawSurfaceImpl);
HOST_IMPLEMENTATION(ViewInvalidator, kViewInvalidatorImpl);
