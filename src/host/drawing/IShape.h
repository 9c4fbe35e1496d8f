#pragma once
// The shape of a drawable object: how the host draws it, walks it in drawing order and asks how
// far it paints. Every spread, spread layer, page, frame and ruler guide has one.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/drawing/GraphicsData.h"
#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

class IDrawOrderIterator;
class IShape;

/// Visits the shapes of a draw-order walk. Built on the stack by whoever walks; not counted.
class ICallback {
public:
    virtual ~ICallback() = default;
    /// Called for every shape the walk visits, parents before their children. m is the matrix
    /// the walk was started with; for the items a page shows of its master, the master spread
    /// mapped onto the page's spread comes before it.
    virtual void ProcessShape(const VokMatrix* m, IShape* shape, int32 flags) = 0;
    /// The iterator the callback was built for; nullptr when it walks on its own.
    virtual IDrawOrderIterator* GetIterator() const = 0;
};

class IShape : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16ca};

    /// Draws the object and what it holds through gd's port, whose matrix maps the object's
    /// inner coordinates to the device.
    virtual void ProcessDrawShape(GraphicsData* gd, int32 flags) = 0;
    /// Hands this shape and those it holds to the callback, in drawing order.
    virtual void IterateShapeDrawOrder_(const VokMatrix* m, ICallback* callback, int32 flags) = 0;
    /// The area the object paints, in space, mapped by m afterwards.
    virtual VokRect GetPaintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) = 0;
    /// The area it paints on output.
    virtual VokRect GetPrintedBBox(const VokMatrix& m, const Transform::CoordinateSpace& space) = 0;
    /// Marks what the object paints for redrawing in gd's view; nothing without a view.
    virtual void Inval(GraphicsData* gd, ClassID reason, int32 flags) = 0;
};

/// Walks the shapes of an object in drawing order (kDrawOrderIteratorBoss).
class IDrawOrderIterator : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x161c};

    /// Nothing when the object has no shape.
    virtual void IterateDrawOrder(const VokMatrix* m, const UIDRef& object, ICallback* callback, int32 flags)
        = 0;
};

/// Takes over part of a draw-order walk. Not counted: it unregisters before it goes.
class IIterateEventHandler {
public:
    virtual ~IIterateEventHandler() = default;
    /// True takes the event over.
    virtual bool16 OnIterateEvent(ClassID event, IShape* shape, ICallback* callback, int32 flags) = 0;
};

/// The events around the draw-order walk of a spread, on the session.
class IDrawOrderEvents : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x161d};

    /// Asks the handlers, latest first, until one takes the event over; true when one did.
    virtual bool16 BroadcastIterateEvent(ClassID event, IShape* shape, ICallback* callback, int32 flags) = 0;
    virtual void AddHandler(IIterateEventHandler* handler) = 0;
    /// Nothing when it was not added.
    virtual void RemoveHandler(IIterateEventHandler* handler) = 0;
};
