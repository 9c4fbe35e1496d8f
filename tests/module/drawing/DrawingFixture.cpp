/*
 * Draws a spread, or a single object, of a test document into a port that records its calls, and
 * hands those calls back for tests to search. Each drawing builds its own port, surface, event
 * hook and, if asked, view from the given setup, so nothing carries over from one to the next but
 * the document. The test classes behind the hook and the bare port have to be registered before
 * the first drawing, which the fixture's setup does. The free functions at the end filter the
 * recorded calls by operation and colour.
 */
#include "tests/module/drawing/DrawingFixture.h"

#include "host/document/IDocumentNode.h"
#include "host/drawing/DocumentDrawing.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IRecordingPort.h"
#include "host/drawing/IShape.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/views/IViewScreenMode.h"
#include "host/views/IViewScroller.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"

namespace {

constexpr PluginID kDrawingTestPlugin{0x7fa1};
// The upper half of these IDs is the plugin's number, 0x7fa1. An implementation and a class may
// share a value because they are different kinds of ID.
constexpr ImplementationID kEventHookImpl{0x7fa10001};
constexpr ClassID kEventHookBoss{0x7fa10001};
/// A recording port without drawing options.
constexpr ClassID kBarePortBoss{0x7fa10002};

/// Hands every draw event to the test, at the highest priority.
class EventHook final : public CVokUnknown<IDrwEvtHandler> {
public:
    explicit EventHook(Boss* boss)
        : CVokUnknown<IDrwEvtHandler>(boss)
    {
    }
    void SubscribeDrawEvents(IDrawEventDispatcher* d) override
    {
        for (ClassID e : kEvents)
            d->RegisterHandler(e, this, 100);
    }
    void UnsubscribeDrawEvents(IDrawEventDispatcher* d) override
    {
        for (ClassID e : kEvents)
            d->UnregisterHandler(e, this);
    }
    // True tells the dispatcher that the test has dealt with the event. Without a callback the
    // answer is false, so drawing goes on as usual.
    bool16 OnDrawEvent(ClassID event, DrawEventData* data) override
    {
        return fOnEvent && fOnEvent(event, data) ? kTrue : kFalse;
    }

    std::function<bool(ClassID, DrawEventData*)> fOnEvent;

private:
    // Subscribing and unsubscribing both walk this list, so they cannot get out of step. An event
    // that is not in it never reaches a test's callback.
    static constexpr ClassID kEvents[] = {kBeforeSpreadDrawEvent, kSpreadDrawEvent, kAfterSpreadDrawEvent,
        kSpreadLayerDrawEvent, kBeforePageDrawEvent, kPageDrawEvent, kAfterPageDrawEvent, kPagePreDrawEvent,
        kBeforeContentLayersEvent, kAfterContentLayersEvent};
};

void RegisterTestClasses()
{
    // The classes stay in the object model from one test to the next, while setup runs for each
    // test, so they are added only once per process.
    static bool done = false;
    if (done)
        return;
    done = true;
    IObjectModel& model = TheObjectModel();
    model.AddImplementation(kDrawingTestPlugin, kEventHookImpl, &CreateInPlace<EventHook>,
        &DestroyInPlace<EventHook>, &SizeOfImplementation<EventHook>, nullptr, nullptr, nullptr);
    const BossEntry hook[] = {{IDrwEvtHandler::kIID, kEventHookImpl}};
    model.AddClass(kEventHookBoss, kInvalidClass, hook);
    const BossEntry bare[]
        = {{IGraphicsPort::kIID, kRecordingPortImpl}, {IRecordingPort::kIID, kRecordingPortRecordImpl}};
    model.AddClass(kBarePortBoss, kInvalidClass, bare);
}

template <class T> InterfacePtr<T> Make(ClassID cls)
{
    // The cast relies on the object having been asked for by T's own interface ID.
    return InterfacePtr<T>(static_cast<T*>(CreateObject(cls, T::kIID)));
}

} // namespace

void DrawingTest::SetUp()
{
    AppTest::SetUp();
    RegisterTestClasses();
    fDoc = std::make_unique<SpreadFixture>();
    // Two pages of 612 by 792 that meet at x = 0 and are centred on y = 0, the left one first.
    fSpread = fDoc->AddSpread({{-612, -396, 0, 396}, {0, -396, 612, 396}});
}

void DrawingTest::TearDown()
{
    // The document goes before the application it lives in is taken down.
    fDoc.reset();
    AppTest::TearDown();
}

InterfacePtr<IDocumentNode> DrawingTest::Document() const
{
    return InterfacePtr<IDocumentNode>(QueryDocumentNode(DB()));
}

UID DrawingTest::Layer(UID spread, bool guide) const
{
    return fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], guide);
}

UID DrawingTest::Page(UID spread, int32 index) const
{
    return fDoc->Spread(spread)->GetPageUIDAt(index);
}

// The values are set together with the flag that makes the page's own ones count instead of its
// master's. Empty edges leave the columns and their flag as they were.
void DrawingTest::OwnMargins(UID page, const VokRect& margins, const std::vector<VokReal>& edges) const
{
    InterfacePtr<IMargins> m(DB(), page);
    m->SetMarginValues(margins.left, margins.top, margins.right, margins.bottom);
    m->SetOverridesMaster(kTrue);
    if (edges.empty())
        return;
    InterfacePtr<IColumns> c(DB(), page);
    c->SetColumnEdges(edges);
    c->SetOverridesMaster(kTrue);
}

RGBColor DrawingTest::ColorOf(const UIDRef& swatch) const
{
    InterfacePtr<ISwatchPaint> paint(swatch);
    // A reference that has no paint gives a default colour instead of failing.
    return paint ? paint->GetRGB() : RGBColor{};
}

std::vector<PortCall> DrawingTest::Draw(UID spread, const DrawSetup& setup) const
{
    return Run(spread, setup, true);
}

std::vector<PortCall> DrawingTest::DrawShape(UID object, const DrawSetup& setup) const
{
    return Run(object, setup, false);
}

std::vector<PortCall> DrawingTest::Run(UID object, const DrawSetup& setup, bool wholeSpread) const
{
    DrawSetup::Port kind = setup.port;
    // Output is never drawn on the screen port, which is the one replaced here; a bare port asked
    // for by a test stays bare.
    if (setup.output && kind == DrawSetup::Port::kScreen)
        kind = DrawSetup::Port::kPlain;
    const ClassID portClass = kind == DrawSetup::Port::kScreen ? kRecordingScreenPortBoss
        : kind == DrawSetup::Port::kPlain                      ? kRecordingPortBoss
                                                               : kBarePortBoss;
    InterfacePtr<IGraphicsPort> port = Make<IGraphicsPort>(portClass);
    GraphicsData gd = GraphicsDataForPort(port.get());
    for (const auto& [option, value] : setup.options)
        if (gd.drawOptions)
            gd.drawOptions->SetOption(option, value);
    DocumentDrawManager manager;
    gd.drawManager = manager.Get();
    InterfacePtr<IDrwEvtHandler> hook = Make<IDrwEvtHandler>(kEventHookBoss);
    // The cast holds because the hook class, registered above, has EventHook as its handler.
    static_cast<EventHook*>(hook.get())->fOnEvent = setup.onEvent;
    if (setup.onEvent)
        manager.Get()->AttachHandler(hook.get());

    // The drawing data keeps plain pointers to the surface, the invalidator and the view, so the
    // variables that own them must live until drawing has ended. That is why the view is declared
    // outside its block.
    InterfacePtr<IDrawSurface> surface = Make<IDrawSurface>(kDrawSurfaceBoss);
    gd.drawSurface = surface.get();
    InterfacePtr<IViewInvalidator> invalidator(surface.get(), IViewInvalidator::kIID);
    gd.viewInvalidator = invalidator.get();
    if (setup.updateRegion)
        surface->SetUpdateRegion(Platform::CreateRectRegion(*setup.updateRegion));
    InterfacePtr<IVokUnknown> view;
    if (setup.view) {
        view = InterfacePtr<IVokUnknown>(CreateObject(kLayoutViewBoss, IViewScreenMode::kIID));
        InterfacePtr<IViewScreenMode>(view.get(), IViewScreenMode::kIID)->SetScreenMode(setup.screenMode);
        // A view scale of 0 or less means the zoom. With zoom 2 and view scale 1 the view reports
        // 1 while the content is still drawn at 2.
        const VokReal scale = setup.viewScale > 0 ? setup.viewScale : setup.zoom;
        InterfacePtr<IViewScroller>(view.get(), IViewScroller::kIID)->SetScale(scale, scale);
        gd.view = view.get();
    }
    gd.contentToWindow = VokMatrix::Scale(setup.zoom, setup.zoom);
    gd.windowToContent = gd.contentToWindow.Inverse();
    port->ConcatMatrix(gd.contentToWindow);

    uint32 flags = setup.flags;
    if (setup.output)
        flags |= kDrawOutputFlag;
    InterfacePtr<IRecordingPort> record(port.get(), IRecordingPort::kIID);
    // Cleared only after the zoom has been applied, so the setup's own calls are not in the
    // result.
    record->ClearCalls();
    // An object without a shape draws nothing, and the result is empty.
    if (wholeSpread)
        DrawSpreadShape(gd, UIDRef(DB(), object), int32(flags));
    else if (InterfacePtr<IShape> shape(DB(), object); shape)
        shape->ProcessDrawShape(&gd, int32(flags));
    // The hook is detached before it and the manager go out of scope, on the same condition under
    // which it was attached.
    if (setup.onEvent)
        manager.Get()->DetachHandler(hook.get());
    return record->GetCalls();
}

// The colour compared is the one in the port's state at the time of the call. The calls keep their
// drawing order.
std::vector<PortCall> Painted(const std::vector<PortCall>& calls, PortOp op, const RGBColor& color)
{
    std::vector<PortCall> out;
    for (const PortCall& c : calls)
        if (c.op == op && SameColor(c.state.color, color))
            out.push_back(c);
    return out;
}

std::vector<PortCall> Painted(const std::vector<PortCall>& calls, PortOp op)
{
    std::vector<PortCall> out;
    for (const PortCall& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

int32 FindCall(const std::vector<PortCall>& calls, PortOp op, const RGBColor& color, int32 from)
{
    // A negative start counts as 0, and one past the end finds nothing and gives -1. Starting from
    // the last result plus 1 finds the next match.
    for (int32 i = std::max(from, 0); i < int32(calls.size()); ++i)
        if (calls[std::size_t(i)].op == op && SameColor(calls[std::size_t(i)].state.color, color))
            return i;
    return -1;
}
