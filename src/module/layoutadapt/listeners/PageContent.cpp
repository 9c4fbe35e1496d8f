/*
 * Reads item geometry to accumulate bounds, and derives mirrored and evenly grown rectangles by
 * arithmetic on its arguments alone.
 */
#include "module/layoutadapt/listeners/PageContent.h"

#include "host/items/IGuideItemData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/Transform.h"
#include "host/om/InterfacePtr.h"

VokRect ItemsBoundsUnion(const UIDList& items, const VokRect& seed, const VokMatrix& toPage)
{
    // Starting from the seed means an empty list, or one holding only guides, returns it
    // unchanged.
    VokRect u = seed;
    IDataBase* db = items.GetDataBase();
    for (UID uid : items) {
        if (InterfacePtr<IGuideItemData> guide(db, uid); guide)
            continue;
        InterfacePtr<IGeometry> geometry(db, uid);
        if (!geometry)
            continue;
        InterfacePtr<ITransform> transform(geometry.get(), ITransform::kIID);
        const VokMatrix m = (transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{}) * toPage;
        const VokRect b
            = Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kStroke) == Geometry::BoundsKind::kStroke
            ? geometry->GetStrokeBoundingBox(m)
            : geometry->GetPathBoundingBox(m);
        u = Union(u, b);
    }
    return u;
}

VokRect MirrorRectThroughPoint(const VokRect& r, const VokPoint& p)
{
    // Opposite edges trade places so left stays below right: 10 to 30 mirrored about 50 becomes 70
    // to 90.
    return {2 * p.x - r.right, 2 * p.y - r.bottom, 2 * p.x - r.left, 2 * p.y - r.top};
}

VokRect GrowToNearestEdge(const VokRect& r, const VokRect& page)
{
    // A distance is negative where r sticks out of the page; an overhang of 5 makes m -5 and pulls
    // every side inward by 5.
    const VokReal distances[]
        = {r.left - page.left, r.top - page.top, page.right - r.right, page.bottom - r.bottom};
    VokReal m = distances[0];
    for (VokReal d : distances)
        if (!(d - kRealTolerance > m))
            m = d;
    return {r.left - m, r.top - m, r.right + m, r.bottom + m};
}
