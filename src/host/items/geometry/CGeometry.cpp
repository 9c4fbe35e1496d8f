#include "host/items/geometry/CGeometry.h"

#include "host/db/IVokStream.h"
#include "host/items/ItemIDs.h"
#include "host/om/HostImplementations.h"

ErrorCode GeometryRectangular::SetPathBoundingBox(const VokMatrix& m, const VokRect& r)
{
    if (!m.IsInvertible())
        return kGenericFailure;
    return GeometryRectangular::SetPathBoundingBox(m.Inverse().Transform(r));
}

ErrorCode GeometryRectangular::SetPathBoundingBox(const VokRect& r)
{
    if (!r.IsStorable())
        return kGenericFailure;
    if (r == fBounds)
        return kNoError;
    PreDirty(kInvalidImpl, true);
    fBounds = r;
    return kNoError;
}

void GeometryRectangular::ReadWrite(IVokStream* s, ImplementationID)
{
    VokRect r = fBounds;
    s->XferRect(r);
    // What the setter refuses, a file cannot give.
    if (s->IsReading() && !s->Failed() && !r.IsStorable())
        s->Fail();
    if (!s->Failed())
        fBounds = r;
}

HOST_PERSIST_IMPLEMENTATION(GeometryRectangular, kGeometryRectangularImpl);
