#include "host/drawing/ItemPath.h"

ItemPath RectanglePath(const VokRect& r)
{
    return {{PathPoint::Line({r.left, r.top}), PathPoint::Line({r.right, r.top}),
                PathPoint::Line({r.right, r.bottom}), PathPoint::Line({r.left, r.bottom})},
        true};
}

void TransformPaths(ItemPathList& paths, const VokMatrix& m)
{
    for (ItemPath& path : paths)
        for (PathPoint& p : path.points) {
            p.anchor = m.Transform(p.anchor);
            p.left = m.Transform(p.left);
            p.right = m.Transform(p.right);
        }
}
