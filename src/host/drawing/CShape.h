#pragma once
// The base of every shape. It draws nothing of its own: ProcessDrawShape draws the object
// (DrawShape) and then its children, each under its inner-to-parent matrix (DrawHierarchy).
// The painted area is the object's stroke bounds.

#include "host/drawing/DrawEvents.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/om/CVokUnknown.h"

class CShape : public CVokUnknown<IShape> {
public:
    explicit CShape(Boss* boss)
        : CVokUnknown<IShape>(boss)
    {
    }

    /// Nothing when the shape is disabled or the draw manager skips it.
    void ProcessDrawShape(GraphicsData* gd, int32 flags) override;
    void IterateShapeDrawOrder_(const VokMatrix* m, ICallback* callback, int32 flags) override;
    /// The stroke bounds mapped into space, then by m; kZeroRect without geometry.
    VokRect GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) override;
    VokRect GetPrintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) override
    {
        return GetPaintedBBox(m, space);
    }
    /// Invalidates the painted area (in pasteboard coordinates) through gd's view invalidator.
    void Inval(GraphicsData* gd, ClassID reason, int32 flags) override;

protected:
    /// The object's own drawing, in its inner coordinates.
    virtual void DrawShape(GraphicsData*, int32) { }
    /// Draws each child's shape under its inner-to-parent matrix, in child order; stops when the
    /// drawing is aborted.
    virtual void DrawHierarchy(GraphicsData* gd, int32 flags);
    virtual void IterateDrawOrderHierarchy(const VokMatrix* m, ICallback* callback, int32 flags);
    /// Decorations around page items (selection handles, frame marks): none in this host.
    virtual void DrawPageItemAdornments(GraphicsData*, int32, int32) { }
    /// A disabled shape draws nothing, its children neither.
    virtual bool16 ShapeDisabled(int32) const { return kFalse; }
    static bool16 IsPrinting(int32 flags);
};
