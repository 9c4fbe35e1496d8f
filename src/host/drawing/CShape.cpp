/*
 * Draws a shape and its descendants recursively, walks the same tree for a draw-order callback,
 * and works out which area a shape paints. Drawing goes from ProcessDrawShape to DrawShape and
 * DrawHierarchy, which calls ProcessDrawShape on the children with the same GraphicsData, so the
 * port's matrix accumulates level by level. The draw-order walk recurses in the same child order
 * but uses no port and does not ask the draw manager about skipped shapes.
 */
#include "host/drawing/CShape.h"

#include "host/drawing/DrawEvents.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/items/IHierarchy.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/om/InterfacePtr.h"

// The flag is tested as a single bit, so others may be set with it: 0x1200 & 0x200 gives 0x200 and
// kTrue, while 0x1000 alone gives kFalse.
bool16 CShape::IsPrinting(int32 flags)
{
    return (uint32(flags) & kDrawOutputFlag) != 0 ? kTrue : kFalse;
}

void CShape::ProcessDrawShape(GraphicsData* gd, int32 flags)
{
    if (!gd || !gd->port || ShapeDisabled(flags))
        return;
    if (gd->drawManager && gd->drawManager->SkipShape(this, gd, flags))
        return;
    // The parent draws before its children, so they land on top of it.
    DrawShape(gd, flags);
    DrawHierarchy(gd, flags);
}

void CShape::DrawHierarchy(GraphicsData* gd, int32 flags)
{
    InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
    if (!node)
        return;
    IGraphicsPort* port = gd->port;
    for (int32 i = 0; i < node->GetChildCount(); ++i) {
        InterfacePtr<IShape> child(fBoss->GetDataBase(), node->GetChildUID(i));
        if (child) {
            port->SaveState();
            if (InterfacePtr<ITransform> transform(child.get(), ITransform::kIID); transform)
                port->ConcatMatrix(transform->GetInnerToParentMatrix());
            child->ProcessDrawShape(gd, flags);
            port->RestoreState();
        }
        // Tested only after RestoreState, so an abort leaves the port's saved states balanced at
        // every level of the recursion.
        if (gd->drawSurface && gd->drawSurface->IsDrawAborted())
            return;
    }
}

// The callback gets the parent before its children, and a disabled shape hides its whole subtree
// from the walk.
void CShape::IterateShapeDrawOrder_(const VokMatrix* m, ICallback* callback, int32 flags)
{
    if (!callback || ShapeDisabled(flags))
        return;
    callback->ProcessShape(m, this, flags);
    IterateDrawOrderHierarchy(m, callback, flags);
}

void CShape::IterateDrawOrderHierarchy(const VokMatrix* m, ICallback* callback, int32 flags)
{
    InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
    // Unlike DrawHierarchy, this hands m on unchanged, without the child's inner-to-parent matrix.
    for (int32 i = 0; node && i < node->GetChildCount(); ++i)
        if (InterfacePtr<IShape> child(fBoss->GetDataBase(), node->GetChildUID(i)); child)
            child->IterateShapeDrawOrder_(m, callback, flags);
}

VokRect CShape::GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space)
{
    InterfacePtr<IGeometry> geometry(this, IGeometry::kIID);
    if (!geometry)
        return kZeroRect;
    // The left factor applies first: inner coordinates to space, then m.
    return (InnerToOuterMatrix(space, this) * m).Transform(geometry->GetStrokeBoundingBox());
}

void CShape::Inval(GraphicsData* gd, ClassID, int32)
{
    if (!gd || !gd->viewInvalidator)
        return;
    // A default matrix adds no mapping, so the bounds stay in pasteboard coordinates.
    const VokRect painted = GetPaintedBBox(VokMatrix{}, Transform::PasteboardCoordinates());
    gd->viewInvalidator->InvalidateRect(&painted, kFalse);
}
