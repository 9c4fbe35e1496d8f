#include "host/platform/Region.h"

#include <algorithm>

namespace Platform {

class Region {
public:
    std::vector<PixelRect> rects;
};

void DeleteRegion(Region* region)
{
    delete region;
}

RegionPtr CreateRectRegion(const PixelRect& rect)
{
    RegionPtr region(new Region);
    AddRectToRegion(*region, rect);
    return region;
}

RegionPtr CopyRegion(const Region& region)
{
    RegionPtr copy(new Region);
    copy->rects = region.rects;
    return copy;
}

void AddRectToRegion(Region& region, const PixelRect& rect)
{
    if (!rect.IsEmpty())
        region.rects.push_back(rect);
}

RegionKind GetRegionBox(const Region& region, PixelRect& box)
{
    if (region.rects.empty()) {
        box = {};
        return RegionKind::kEmpty;
    }
    box = region.rects.front();
    for (const PixelRect& r : region.rects) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    const bool simple = std::all_of(region.rects.begin(), region.rects.end(), [&](const PixelRect& r) {
        return r.left <= box.left && r.top <= box.top && r.right >= box.right && r.bottom >= box.bottom;
    });
    return simple ? RegionKind::kSimple : RegionKind::kComplex;
}

} // namespace Platform
