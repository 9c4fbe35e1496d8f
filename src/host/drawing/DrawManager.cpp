// The draw manager and its event dispatcher, on one boss.

#include "host/drawing/DrawEvents.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGraphicsState.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <map>

// Fills in only what the port's boss can supply. The draw manager, surface, view and invalidator
// stay nullptr; with no draw manager, CShape skips no shape, so a caller that wants skipping or
// draw events sets one itself.
GraphicsData GraphicsDataForPort(IGraphicsPort* port)
{
    GraphicsData gd;
    gd.port = port;
    // Both live on the port's boss, so they live as long as the port.
    gd.graphicsState = InterfacePtr<IGraphicsState>(port, IGraphicsState::kIID).get();
    gd.drawOptions = InterfacePtr<IDrawOptions>(port, IDrawOptions::kIID).get();
    return gd;
}

namespace {

// Keeps one list per event, sorted by falling priority, so dispatching is a plain walk from the
// front. An event without handlers has no entry in the map.
class DrawEventDispatcher final : public CVokUnknown<IDrawEventDispatcher> {
public:
    explicit DrawEventDispatcher(Boss* boss)
        : CVokUnknown<IDrawEventDispatcher>(boss)
    {
    }

    void RegisterHandler(ClassID event, IDrwEvtHandler* handler, int32 priority) override
    {
        if (!handler)
            return;
        // Dropping the old registration first is what makes a second call change the priority
        // instead of adding a duplicate. It has to come before the list is looked up, because it
        // may erase the event's map entry and leave a reference to it dangling.
        UnregisterHandler(event, handler);
        auto& list = fHandlers[event];
        const Registration entry{InterfacePtr<IDrwEvtHandler>(handler, IDrwEvtHandler::kIID), priority};
        // After every handler of the same or higher priority.
        auto at = std::find_if(
            list.begin(), list.end(), [&](const Registration& r) { return r.priority < priority; });
        // With priorities 8, 5, 5, 3 in the list, a new 5 goes in front of the 3, behind both
        // equals; a new 1 finds no lower entry and goes to the end.
        list.insert(at, entry);
    }

    void UnregisterHandler(ClassID event, IDrwEvtHandler* handler) override
    {
        auto it = fHandlers.find(event);
        if (it == fHandlers.end())
            return;
        std::erase_if(it->second, [&](const Registration& r) { return r.handler.get() == handler; });
        if (it->second.empty())
            fHandlers.erase(it);
    }

    bool16 DispatchDrawEvent(ClassID event, DrawEventData* data) override
    {
        auto it = fHandlers.find(event);
        if (it == fHandlers.end())
            return kFalse;
        // A handler may unregister itself or others while it runs.
        const std::vector<Registration> handlers = it->second;
        // The copied registrations hold their own references, so a handler unregistered during the
        // walk stays alive and is still asked in this round. One registered meanwhile is first
        // asked at the next event.
        for (const Registration& r : handlers)
            if (r.handler->OnDrawEvent(event, data))
                return kTrue;
        return kFalse;
    }

private:
    struct Registration {
        InterfacePtr<IDrwEvtHandler> handler;
        int32 priority;
    };
    std::map<ClassID, std::vector<Registration>> fHandlers;
};

// Keeps the skipped objects and the attached handlers; the events themselves go through the
// dispatcher, which is queried from this same boss.
class DrawManager final : public CVokUnknown<IDrawManager> {
public:
    explicit DrawManager(Boss* boss)
        : CVokUnknown<IDrawManager>(boss)
    {
    }

    bool16 BroadcastDrawEvent(ClassID event, IVokUnknown* shape, GraphicsData* gd, int32 flags) override
    {
        InterfacePtr<IDrawEventDispatcher> dispatcher(this, IDrawEventDispatcher::kIID);
        // Lives on the stack for this dispatch only, so a handler must not keep the pointer. All
        // handlers of the event share it, so a change one makes is seen by the next.
        DrawEventData data{shape, uint32(flags), gd};
        // Without a dispatcher the answer is kFalse, as if no handler had taken the event over.
        return dispatcher && dispatcher->DispatchDrawEvent(event, &data) ? kTrue : kFalse;
    }

    bool16 SkipShape(IVokUnknown* shape, GraphicsData*, int32) const override
    {
        const UIDRef object = GetUIDRef(shape);
        // Objects without a valid UID can't be told apart by reference, so they are always drawn.
        if (object.GetUID() == kInvalidUID)
            return kFalse;
        return std::find(fSkipped.begin(), fSkipped.end(), object) != fSkipped.end() ? kTrue : kFalse;
    }

    void SetSkipped(const UIDRef& object, bool16 skip) override
    {
        // Erasing before adding keeps at most one entry per object, so a single call with kFalse
        // undoes any number of calls with kTrue.
        std::erase(fSkipped, object);
        if (skip && object.GetUID() != kInvalidUID)
            fSkipped.push_back(object);
    }

    void AttachHandler(IDrwEvtHandler* handler) override
    {
        // A second attach does nothing, so the handler is not asked to subscribe twice.
        if (!handler || std::find(fAttached.begin(), fAttached.end(), Counted(handler)) != fAttached.end())
            return;
        fAttached.push_back(Counted(handler));
        InterfacePtr<IDrawEventDispatcher> dispatcher(this, IDrawEventDispatcher::kIID);
        handler->SubscribeDrawEvents(dispatcher.get());
    }

    void DetachHandler(IDrwEvtHandler* handler) override
    {
        auto it = std::find(fAttached.begin(), fAttached.end(), Counted(handler));
        if (it == fAttached.end())
            return;
        InterfacePtr<IDrawEventDispatcher> dispatcher(this, IDrawEventDispatcher::kIID);
        // Unsubscribing comes before the erase, while fAttached still holds its reference to the
        // handler.
        handler->UnsubscribeDrawEvents(dispatcher.get());
        fAttached.erase(it);
    }

private:
    // Attaching and detaching both search with the pointer this query yields, so a handler is
    // compared in the same form in which it was stored.
    static InterfacePtr<IDrwEvtHandler> Counted(IDrwEvtHandler* handler)
    {
        return InterfacePtr<IDrwEvtHandler>(handler, IDrwEvtHandler::kIID);
    }

    std::vector<UIDRef> fSkipped;
    std::vector<InterfacePtr<IDrwEvtHandler>> fAttached;
};

} // namespace

HOST_IMPLEMENTATION(DrawEventDispatcher, kDrawEventDispatcherImpl);
HOST_IMPLEMENTATION(DrawManager, kDrawManagerImpl);
