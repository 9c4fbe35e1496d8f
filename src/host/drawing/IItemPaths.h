#pragma once
// The outline of an object as paths of points. A scratch object (kScratchPathsBoss) holds paths
// that drawing code builds and throws away; a frame answers its own outline, which follows its
// geometry, so that the changing operations leave a frame as it is.

#include "host/drawing/ItemPath.h"
#include "host/om/IVokUnknown.h"

class IItemPaths : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16cf};

    virtual int32 CountPaths() const = 0;
    virtual const ItemPathList& GetPaths() const = 0;
    /// 0 outside the paths.
    virtual int32 CountPoints(int32 path) const = 0;
    /// A default point outside the paths or their points.
    virtual PathPoint GetPoint(int32 path, int32 index) const = 0;
    /// False outside the paths.
    virtual bool16 IsPathOpen(int32 path) const = 0;
    virtual bool16 IsPathClosed(int32 path) const = 0;

    /// A new open path at the end, with room for capacity points; answers its index.
    virtual int32 AddPath(int32 capacity) = 0;
    virtual void SetPathOpen(int32 path) = 0;
    virtual void SetPathClosed(int32 path) = 0;
    /// Appends to the path; nothing outside the paths.
    virtual void AddPoint(int32 path, const PathPoint& point) = 0;
    virtual void SetPaths(ItemPathList paths) = 0;
    virtual void Clear() = 0;
    /// Maps every point by m.
    virtual void TransformPaths(const VokMatrix& m) = 0;
};
