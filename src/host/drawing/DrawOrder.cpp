// The draw-order walk over an object's shapes, and the events around a spread's walk.

#include "host/drawing/IShape.h"
#include "host/drawing/ShapeIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps no state; it finds the object's shape and leaves the recursion to the shape itself.
class DrawOrderIterator final : public CVokUnknown<IDrawOrderIterator> {
public:
    explicit DrawOrderIterator(Boss* boss)
        : CVokUnknown<IDrawOrderIterator>(boss)
    {
    }

    void IterateDrawOrder(const VokMatrix* m, const UIDRef& object, ICallback* callback, int32 flags) override
    {
        InterfacePtr<IShape> shape(object);
        // An object without a shape, or a missing callback, ends the walk silently.
        if (shape && callback)
            shape->IterateShapeDrawOrder_(m, callback, flags);
    }
};

// Handlers are asked from the newest to the oldest, whatever the event, and the first to return
// true ends the round.
class DrawOrderEvents final : public CVokUnknown<IDrawOrderEvents> {
public:
    explicit DrawOrderEvents(Boss* boss)
        : CVokUnknown<IDrawOrderEvents>(boss)
    {
    }

    bool16 BroadcastIterateEvent(ClassID event, IShape* shape, ICallback* callback, int32 flags) override
    {
        // A handler may remove itself while it runs.
        const std::vector<IIterateEventHandler*> handlers(fHandlers.rbegin(), fHandlers.rend());
        // This walks the reversed copy: with A, B and C added in that order, C is asked first, and
        // if B returns true A is not asked. A handler added during the round waits for the next
        // event.
        for (IIterateEventHandler* h : handlers)
            if (h->OnIterateEvent(event, shape, callback, flags))
                return kTrue;
        return kFalse;
    }
    // Adding a handler again keeps its original place in the order. The list holds plain pointers
    // without a reference, so a handler has to be removed before it is destroyed.
    void AddHandler(IIterateEventHandler* handler) override
    {
        if (handler && std::find(fHandlers.begin(), fHandlers.end(), handler) == fHandlers.end())
            fHandlers.push_back(handler);
    }
    void RemoveHandler(IIterateEventHandler* handler) override { std::erase(fHandlers, handler); }

private:
    std::vector<IIterateEventHandler*> fHandlers;
};

} // namespace

HOST_IMPLEMENTATION(DrawOrderIterator, kDrawOrderIteratorImpl);
HOST_IMPLEMENTATION(DrawOrderEvents, kDrawOrderEventsImpl);
