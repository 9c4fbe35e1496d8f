// Outlines as paths: the scratch kind that drawing code fills, and the one that follows a
// rectangular item's geometry.

#include "host/drawing/IItemPaths.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

bool InRange(const ItemPathList& paths, int32 path)
{
    return path >= 0 && path < int32(paths.size());
}

class ScratchPaths final : public CVokUnknown<IItemPaths> {
public:
    explicit ScratchPaths(Boss* boss)
        : CVokUnknown<IItemPaths>(boss)
    {
    }

    int32 CountPaths() const override { return int32(fPaths.size()); }
    const ItemPathList& GetPaths() const override { return fPaths; }
    int32 CountPoints(int32 path) const override
    {
        return InRange(fPaths, path) ? int32(fPaths[std::size_t(path)].points.size()) : 0;
    }
    PathPoint GetPoint(int32 path, int32 index) const override
    {
        if (index < 0 || index >= CountPoints(path))
            return {};
        return fPaths[std::size_t(path)].points[std::size_t(index)];
    }
    bool16 IsPathOpen(int32 path) const override
    {
        return InRange(fPaths, path) && !fPaths[std::size_t(path)].closed ? kTrue : kFalse;
    }
    bool16 IsPathClosed(int32 path) const override
    {
        return InRange(fPaths, path) && fPaths[std::size_t(path)].closed ? kTrue : kFalse;
    }

    int32 AddPath(int32 capacity) override
    {
        fPaths.emplace_back();
        fPaths.back().points.reserve(std::size_t(std::max(capacity, 0)));
        return int32(fPaths.size()) - 1;
    }
    void SetPathOpen(int32 path) override
    {
        if (InRange(fPaths, path))
            fPaths[std::size_t(path)].closed = false;
    }
    void SetPathClosed(int32 path) override
    {
        if (InRange(fPaths, path))
            fPaths[std::size_t(path)].closed = true;
    }
    void AddPoint(int32 path, const PathPoint& point) override
    {
        if (InRange(fPaths, path))
            fPaths[std::size_t(path)].points.push_back(point);
    }
    void SetPaths(ItemPathList paths) override { fPaths = std::move(paths); }
    void Clear() override { fPaths.clear(); }
    void TransformPaths(const VokMatrix& m) override { ::TransformPaths(fPaths, m); }

private:
    ItemPathList fPaths;
};

// One closed path over the item's path bounds, in its inner coordinates.
class GeometryPaths final : public CVokUnknown<IItemPaths> {
public:
    explicit GeometryPaths(Boss* boss)
        : CVokUnknown<IItemPaths>(boss)
    {
    }

    int32 CountPaths() const override { return int32(Paths().size()); }
    const ItemPathList& GetPaths() const override { return Paths(); }
    int32 CountPoints(int32 path) const override
    {
        return InRange(Paths(), path) ? int32(fPaths[std::size_t(path)].points.size()) : 0;
    }
    PathPoint GetPoint(int32 path, int32 index) const override
    {
        if (index < 0 || index >= CountPoints(path))
            return {};
        return fPaths[std::size_t(path)].points[std::size_t(index)];
    }
    bool16 IsPathOpen(int32) const override { return kFalse; }
    bool16 IsPathClosed(int32 path) const override { return InRange(Paths(), path) ? kTrue : kFalse; }

    int32 AddPath(int32) override { return -1; }
    void SetPathOpen(int32) override { }
    void SetPathClosed(int32) override { }
    void AddPoint(int32, const PathPoint&) override { }
    void SetPaths(ItemPathList) override { }
    void Clear() override { }
    void TransformPaths(const VokMatrix&) override { }

private:
    // Built afresh from the geometry on every question, so that it never lags behind it.
    const ItemPathList& Paths() const
    {
        fPaths.clear();
        InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
        if (geometry)
            fPaths.push_back(RectanglePath(geometry->GetPathBoundingBox()));
        return fPaths;
    }

    mutable ItemPathList fPaths;
};

} // namespace

HOST_IMPLEMENTATION(ScratchPaths, kScratchPathsImpl);
HOST_IMPLEMENTATION(GeometryPaths, kGeometryPathsImpl);
