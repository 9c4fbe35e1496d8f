#pragma once
// Draw events: the host raises them around each part of a drawing, and registered handlers may
// add to the drawing or take it over.

#include "host/db/UIDRef.h"
#include "host/drawing/GraphicsData.h"
#include "host/om/IVokUnknown.h"

/// What a handler of a draw event is given.
struct DrawEventData {
    /// The shape or object being drawn; not counted.
    IVokUnknown* drawnObject = nullptr;
    /// kDrawOutputFlag, kDrawPreviewFlag and the host's other draw flags.
    uint32 flags = 0;
    GraphicsData* gd = nullptr;
};

class IDrawEventDispatcher;

/// A handler of draw events. It chooses its events when subscribed.
class IDrwEvtHandler : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1608};

    virtual void SubscribeDrawEvents(IDrawEventDispatcher* dispatcher) = 0;
    virtual void UnsubscribeDrawEvents(IDrawEventDispatcher* dispatcher) = 0;
    /// True takes the event over: no handler after this one sees it, and the drawing it stands for
    /// is not done.
    virtual bool16 OnDrawEvent(ClassID event, DrawEventData* data) = 0;
};

class IDrawEventDispatcher : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1607};

    /// Handlers of higher priority are asked first; among equals, the first registered. The
    /// dispatcher keeps a reference to the handler while it is registered. Registering a handler
    /// twice for one event changes its priority.
    virtual void RegisterHandler(ClassID event, IDrwEvtHandler* handler, int32 priority) = 0;
    /// Nothing when the handler is not registered for the event.
    virtual void UnregisterHandler(ClassID event, IDrwEvtHandler* handler) = 0;
    /// Asks the event's handlers in turn until one takes it over; true when one did.
    virtual bool16 DispatchDrawEvent(ClassID event, DrawEventData* data) = 0;
};

/// Raises draw events for the shapes being drawn.
class IDrawManager : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1605};

    /// Dispatches the event about the shape; true when a handler took it over.
    virtual bool16 BroadcastDrawEvent(ClassID event, IVokUnknown* shape, GraphicsData* gd, int32 flags) = 0;
    /// True when the shape's object is left out of drawing (while it is being dragged, say). Only
    /// objects of a database can be left out.
    virtual bool16 SkipShape(IVokUnknown* shape, GraphicsData* gd, int32 flags) const = 0;
    virtual void SetSkipped(const UIDRef& object, bool16 skip) = 0;

    /// Subscribes the handler to this manager's dispatcher and keeps it until detached.
    virtual void AttachHandler(IDrwEvtHandler* handler) = 0;
    /// Unsubscribes it; nothing when it is not attached.
    virtual void DetachHandler(IDrwEvtHandler* handler) = 0;
};
