#pragma once
// Regions of a window in whole device pixels: the part of a window to redraw. A region is owned
// through RegionPtr, which deletes it.

#include "host/base/Types.h"

#include <memory>
#include <vector>

namespace Platform {

/// Device pixels; right and bottom lie just outside.
struct PixelRect {
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

class Region;
void DeleteRegion(Region* region);
struct RegionDeleter {
    void operator()(Region* region) const { DeleteRegion(region); }
};
using RegionPtr = std::unique_ptr<Region, RegionDeleter>;

/// An empty region, or one rectangle.
RegionPtr CreateRectRegion(const PixelRect& rect);
RegionPtr CopyRegion(const Region& region);
/// The region grows by the rectangle; an empty rectangle adds nothing.
void AddRectToRegion(Region& region, const PixelRect& rect);

enum class RegionKind : int32 { kEmpty, kSimple, kComplex };
/// The bounding box of the region, (0, 0, 0, 0) when empty; the answer says what the box stands for.
RegionKind GetRegionBox(const Region& region, PixelRect& box);

} // namespace Platform
