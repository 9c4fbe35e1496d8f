// The page draw handler: grids, margin guides and column guides of the spread being drawn, behind
// the page items (on the pages layer's event) or in front of them (after the spread), as the
// document's preferences place them. And what its two passes share.

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/drawing/IItemPaths.h"
#include "host/drawing/IPathCombiner.h"
#include "host/drawing/IShape.h"
#include "host/drawing/IViewDrawUtils.h"
#include "host/drawing/PathOutline.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/prefs/Preferences.h"
#include "host/services/CServiceProvider.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewScroller.h"
#include "module/drawing/PageDrawDecisions.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/ShapeDrawIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace PageDrawing {

namespace {

/// The priority at which the handler takes its events: after handlers that may take them over.
constexpr int32 kHandlerPriority = 1;
/// Outlines of listed frames kept for one clip at most; more would cost more than they show.
constexpr int32 kMaxClipPaths = 100;
/// Room reserved for the points of one outline.
constexpr int32 kClipPathCapacity = 8;
/// The draw-order walk that gathers listed frames visits every item, whatever it draws.
constexpr int32 kIterateForClipFlags = 4;
/// Listed frames that overlap are united within this tolerance (points).
constexpr VokReal kClipUnionTolerance = 0.25;

// Every decision about output reads this one flag bit, so a pass and the layer rule cannot
// disagree on whether an event belongs to output.
bool IsOutput(const DrawEventData* data)
{
    return (data->flags & kDrawOutputFlag) != 0;
}

// The options are an interface of the port itself. The result can be empty, so callers test it
// before reading an option.
InterfacePtr<IDrawOptions> OptionsOf(IGraphicsPort* port)
{
    return InterfacePtr<IDrawOptions>(port, IDrawOptions::kIID);
}

// The rule the three decisions share: a layer in back is drawn only on the pages layer's event,
// one in front only after the spread; output may draw hidden layers.
bool16 Decide(ClassID event, IGraphicsPort* port, const DrawEventData* data, bool16 shown, bool16 inBack)
{
    // Off output the shown preference always decides. On output the option decides, and its
    // default of 1 also keeps hidden layers out; only a value of 0 lets them through.
    bool honourShown = true;
    if (IsOutput(data))
        if (InterfacePtr<IDrawOptions> options = OptionsOf(port))
            honourShown = options->GetOption(kOutputShownLayersOnlyOption, 1) != 0;
    // For the two subscribed events exactly one passes for a given inBack. With inBack true, the
    // pages layer's event passes and the after-spread event fails the first test; with inBack
    // false, the pages layer's event fails the second. Any other event would pass both tests, so
    // callers must first filter with QueryDrawnSpread.
    const bool drawn = (shown || !honourShown) && !(inBack && event == kAfterSpreadDrawEvent)
        && (inBack || event != kSpreadLayerDrawEvent);
    return drawn ? kTrue : kFalse;
}

} // namespace

// Goes from the object to its database and from there to the document node. An object without a
// database gives an empty pointer, which callers have to test.
InterfacePtr<IDocumentNode> DocumentOf(const IVokUnknown* object)
{
    IDataBase* db = ::GetDataBase(object);
    return InterfacePtr<IDocumentNode>(db ? QueryDocumentNode(db) : nullptr);
}

// When the swatch utilities are unavailable the result is a default-constructed colour, so callers
// can set it on the port without a check.
RGBColor SwatchRGB(const UIDRef& swatch)
{
    InterfacePtr<ISwatchUtils> utils = QueryUtils<ISwatchUtils>();
    return utils ? utils->GetSwatchRGB(swatch) : RGBColor{};
}

// Acts as the event filter for the whole handler: an empty result means nothing is drawn for this
// event. The decisions and the guides pass call it again for themselves, so each can be used
// alone.
InterfacePtr<ISpread> QueryDrawnSpread(ClassID event, const IVokUnknown* drawnObject)
{
    if (!drawnObject)
        return {};
    if (event == kAfterSpreadDrawEvent)
        return InterfacePtr<ISpread>(drawnObject, ISpread::kIID);
    if (event != kSpreadLayerDrawEvent)
        return {};
    // For a layer event the drawn object is the layer, so the spread is looked up as its parent in
    // the hierarchy. A parent that has no ISpread interface ends the search.
    InterfacePtr<IHierarchy> layer(drawnObject, IHierarchy::kIID);
    InterfacePtr<IHierarchy> parent(layer ? layer->QueryParent() : nullptr);
    InterfacePtr<ISpread> spread(parent.get(), ISpread::kIID);
    if (!spread)
        return {};
    // Only the layer that holds the pages draws the lines behind the items.
    InterfacePtr<IHierarchy> pages(spread->QueryPageContainer());
    // Compared by UID, since the two pointers come from separate queries. Without this test the
    // lines meant for the back would be drawn once for each layer of the spread.
    if (!pages || ::GetUID(pages.get()) != ::GetUID(layer.get()))
        return {};
    return spread;
}

bool16 ShouldDrawDocumentGrid(ClassID event, IGraphicsPort* port, const DrawEventData* data)
{
    InterfacePtr<ISpread> spread = QueryDrawnSpread(event, data->drawnObject);
    InterfacePtr<IGridPrefs> grid = QueryPreferences<IGridPrefs>(DocumentOf(spread.get()).get());
    if (!spread || !grid)
        return kFalse;
    return Decide(event, port, data, grid->GetShown(), grid->GetInBack());
}

// Combines two preferences: whether the grid is shown comes from the baseline grid's own settings,
// but front or back comes from the document grid's. Moving the document grid to the back therefore
// moves the baseline grid with it.
bool16 ShouldDrawBaselineGrid(ClassID event, IGraphicsPort* port, const DrawEventData* data)
{
    InterfacePtr<ISpread> spread = QueryDrawnSpread(event, data->drawnObject);
    InterfacePtr<IDocumentNode> document = DocumentOf(spread.get());
    InterfacePtr<IGridPrefs> grid = QueryPreferences<IGridPrefs>(document.get());
    InterfacePtr<IBaselineGridPrefs> baseline = QueryPreferences<IBaselineGridPrefs>(document.get());
    if (!spread || !document || !grid || !baseline)
        return kFalse;
    if (!IsOutput(data)) {
        // Hidden while the view is zoomed out below the threshold.
        InterfacePtr<IViewScroller> view(data->gd ? data->gd->view : nullptr, IViewScroller::kIID);
        VokReal scale = view ? view->GetViewScale(IViewScroller::kHorizontalScale) : 0.0;
        // A missing view, or one that reports a scale of practically zero, falls back on the
        // horizontal factor of the content-to-window matrix.
        if (std::abs(scale) < kRealTolerance && data->gd)
            scale = data->gd->contentToWindow.a;
        // The tolerance lets a scale equal to the threshold count as large enough. With a
        // threshold of 0.75, a scale of 0.5 hides the grid, while 0.75 itself still draws it.
        if (baseline->GetViewThreshold() - kRealTolerance > scale)
            return kFalse;
    }
    return Decide(event, port, data, baseline->GetShown(), grid->GetInBack());
}

bool16 ShouldDrawPageGuides(ClassID event, IGraphicsPort* port, const DrawEventData* data)
{
    InterfacePtr<ISpread> spread = QueryDrawnSpread(event, data->drawnObject);
    InterfacePtr<IGuidePrefs> guides = QueryPreferences<IGuidePrefs>(DocumentOf(spread.get()).get());
    if (!spread || !guides)
        return kFalse;
    return Decide(event, port, data, guides->GetShown(), guides->GetInBack());
}

namespace {

/// Gathers the outlines of the listed frames, in spread coordinates, as the draw-order walk
/// visits them.
class ClipBaselineGridCallback final : public ICallback {
public:
    // Holds bare pointers and a reference to the caller's list, so the iterator, the scratch paths
    // and the list must all outlive the callback. ClipOutListedFrames keeps all of them on its
    // stack for the length of the walk.
    ClipBaselineGridCallback(IDrawOrderIterator* iterator, IItemPaths* scratch, const UIDList& listed)
        : fIterator(iterator)
        , fScratch(scratch)
        , fListed(listed)
    {
    }

    // Called by the walk for each shape. It draws nothing: it only copies the paths of listed
    // shapes into the scratch object, which ClipOutListedFrames reads once the walk is over.
    void ProcessShape(const VokMatrix* m, IShape* shape, int32) override
    {
        if (fScratch->CountPaths() > kMaxClipPaths || !fListed.Contains(::GetUID(shape)))
            return;
        InterfacePtr<IItemPaths> paths(shape, IItemPaths::kIID);
        if (!paths)
            return;
        InterfacePtr<ITransform> transform(shape, ITransform::kIID);
        // A missing transform or a null matrix counts as identity, so the points are still added.
        const VokMatrix toSpread
            = (transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{}) * (m ? *m : VokMatrix{});
        for (int32 p = 0; p < paths->CountPaths(); ++p) {
            const int32 k = fScratch->AddPath(kClipPathCapacity);
            fScratch->SetPathOpen(k);
            for (int32 i = 0; i < paths->CountPoints(p); ++i) {
                // The two direction points are transformed with the anchor. If only the anchor
                // moved, curved segments would change shape in spread coordinates.
                PathPoint point = paths->GetPoint(p, i);
                point.anchor = toSpread.Transform(point.anchor);
                point.left = toSpread.Transform(point.left);
                point.right = toSpread.Transform(point.right);
                fScratch->AddPoint(k, point);
            }
            // The scratch path stays open while points are added and takes over the source path's
            // state only at the end.
            if (paths->IsPathOpen(p))
                fScratch->SetPathOpen(k);
            else
                fScratch->SetPathClosed(k);
        }
    }

    IDrawOrderIterator* GetIterator() const override { return fIterator; }

private:
    IDrawOrderIterator* fIterator;
    IItemPaths* fScratch;
    const UIDList& fListed;
};

// Adds the entries one owner, a spread or a master spread, keeps under the given list iid. An
// owner without such a list adds nothing. The result is only tested for emptiness and membership,
// so a frame listed by several owners does no harm.
void AppendListed(UIDList& out, IDataBase* db, UID owner, VokIID list)
{
    InterfacePtr<IGridExclusionList> entries(db, owner, list);
    if (!entries || !entries->GetUIDList())
        return;
    for (int32 k = 0; k < entries->Length(); ++k)
        out.Append(entries->GetItemRef(k).GetUID());
}

} // namespace

// Works in three steps: collect the UIDs of listed frames, walk the spread to gather their
// outlines, then clip to the spread's rectangle with those outlines as holes. The clip lasts until
// the caller restores the port's state, so callers save the state first.
void ClipOutListedFrames(
    IGraphicsPort* port, const ISpread* spread, VokIID list, const VokMatrix& spreadToPort)
{
    IDataBase* db = ::GetDataBase(spread);
    if (!port || !db)
        return;
    const UID spreadUID = ::GetUID(spread);
    UIDList listed(db);
    AppendListed(listed, db, spreadUID, list);
    InterfacePtr<IMasterSpreadUtils> masterUtils = QueryUtils<IMasterSpreadUtils>();
    InterfacePtr<IDocMasterSpreads> docMasters(db, db->GetRootUID());
    // Pages can share a master, and its list is then appended once for each of them. A page
    // without master information is skipped, but the spread's own list still counts.
    for (int32 i = 0; masterUtils && i < spread->CountPages(); ++i) {
        InterfacePtr<IPageMasterInfo> info(db, spread->GetPageUIDAt(i));
        if (!info)
            continue;
        UIDList masters(db);
        masterUtils->CollectMasterSpreads(docMasters.get(), info->GetMasterSpreadUID(), &masters);
        for (int32 m = 0; m < masters.Length(); ++m)
            AppendListed(listed, db, masters.At(m), list);
    }
    // Leaves before the outline is begun, so the common case of no listed frames costs neither a
    // walk nor a path.
    if (listed.IsEmpty())
        return;

    // From here on every exit has to call EndPath to match BeginPath, including the early returns
    // below.
    GPortOutlineInfo outline(port);
    outline.BeginPath();
    InterfacePtr<IGeometry> geometry(spread, IGeometry::kIID);
    // The spread's rectangle is the outer ring of the clip. Without it the even-odd rule would
    // keep the inside of the frames and drop everything around them.
    ItemPathList spreadOutline{RectanglePath(geometry ? geometry->GetStrokeBoundingBox() : kZeroRect)};
    TransformPaths(spreadOutline, spreadToPort);
    WritePathsToPort(spreadOutline, port);

    InterfacePtr<IItemPaths> scratch(
        static_cast<IItemPaths*>(CreateObject(kScratchPathsBoss, IItemPaths::kIID)));
    InterfacePtr<IDrawOrderIterator> iterator(
        static_cast<IDrawOrderIterator*>(CreateObject(kDrawOrderIteratorBoss, IDrawOrderIterator::kIID)));
    if (!scratch || !iterator) {
        outline.EndPath();
        return;
    }
    scratch->Clear();
    const VokMatrix identity;
    ClipBaselineGridCallback callback(iterator.get(), scratch.get(), listed);
    iterator->IterateDrawOrder(&identity, UIDRef(db, spreadUID), &callback, kIterateForClipFlags);

    if (scratch->CountPaths() == 0) {
        outline.EndPath();
        return;
    }
    // One clip for all listed frames, over their united outlines: clipping frame by frame would
    // leave the lines only inside the later frames, and the even-odd rule alone would show them
    // again where two frames overlap.
    ItemPathList outlines = scratch->GetPaths();
    InterfacePtr<IPathCombiner> combiner(
        static_cast<IPathCombiner*>(CreateObject(kPathCombinerBoss, IPathCombiner::kIID)));
    // Uniting is a refinement: if the combiner is missing or reports an error, the outlines go on
    // as they were gathered.
    if (combiner) {
        ItemPathList united;
        combiner->AddPaths(outlines, 0);
        if (combiner->Combine(united, kPathCombineUnion, 0, kClipUnionTolerance) == kNoError)
            outlines = std::move(united);
    }
    // Mapped only after the union, so the union tolerance is measured in spread coordinates,
    // whatever scale spreadToPort carries.
    TransformPaths(outlines, spreadToPort);
    InterfacePtr<IPathOutlineWriter> writer(
        static_cast<IPathOutlineWriter*>(CreateObject(kPathOutlineWriterBoss, IPathOutlineWriter::kIID)));
    if (writer)
        writer->WritePaths(outlines, &outline);
    outline.EndPath();
    // A point in a united frame lies inside two outlines, the spread's and the frame's; two is
    // even, so it is clipped away. A point outside the frames lies inside one and stays. Had two
    // overlapping frames not been united, their overlap would count three and show the lines
    // again.
    port->ClipEvenOdd();
}

namespace {

// Gives bounds in the item's own coordinates, which fit the port only after DrawGuidesPass has
// concatenated the page's matrix. Without the utilities the rectangle is zero.
VokRect InnerBounds(const UIDRef& item)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::InnerCoordinates(), Geometry::BoundsKind::kPath)
                 : kZeroRect;
}

bool16 ShowsMaster(const IVokUnknown* page)
{
    InterfacePtr<IPageMasterInfo> info(page, IPageMasterInfo::kIID);
    return info && info->IsMasterApplied() ? kTrue : kFalse;
}

void DrawMarginGuides(IGraphicsPort* port, const VokRect& bounds, const IVokUnknown* page)
{
    InterfacePtr<IMargins> margins(page, IMargins::kIID);
    if (!margins)
        return;
    VokRect m;
    margins->GetMarginRectForSide(&m, kTrue);
    // A page has margin guides if it overrides its master's margins or shows a master. A page with
    // neither gets none.
    if (!margins->GetOverridesMaster() && !ShowsMaster(page))
        return;
    InterfacePtr<IMarginPrefs> prefs = QueryPreferences<IMarginPrefs>(DocumentOf(page).get());
    const RGBColor color = prefs ? SwatchRGB(prefs->GetColor()) : RGBColor{};
    port->SaveState();
    port->NewPath();
    SetColor(port, color);
    port->AddRectPath(MarginBox(bounds, m));
    port->SetLineWidth(0.0);
    port->Stroke();
    port->RestoreState();
}

// Own columns count only together with own margins: the columns are laid out within them.
void DrawColumnGuides(IGraphicsPort* port, const VokRect& bounds, const IVokUnknown* page)
{
    InterfacePtr<IColumns> columns(page, IColumns::kIID);
    InterfacePtr<IMargins> margins(page, IMargins::kIID);
    if (!columns || !margins)
        return;
    VokRect m;
    margins->GetMarginRectForSide(&m, kTrue);
    std::vector<VokReal> edges;
    columns->GetColumnEdges(edges, kTrue);
    const int32 direction = columns->GetColumnDirection(kTrue);
    // Overriding only one of the two is not enough: a page with its own columns but not its own
    // margins draws column guides only if it shows a master.
    if (!(columns->GetOverridesMaster() && margins->GetOverridesMaster()) && !ShowsMaster(page))
        return;
    InterfacePtr<IColumnPrefs> prefs = QueryPreferences<IColumnPrefs>(DocumentOf(page).get());
    const RGBColor color = prefs ? SwatchRGB(prefs->GetColor()) : RGBColor{};

    // Encloses the clip set below, so it ends with this page's columns and does not cut the guides
    // of the next page.
    port->SaveState();
    InterfacePtr<IHierarchy> node(page, IHierarchy::kIID);
    InterfacePtr<ISpread> spread(::GetDataBase(page), node ? node->GetRootUID() : kInvalidUID);
    InterfacePtr<ITransform> transform(page, ITransform::kIID);
    // The guides are drawn in the page's coordinates, the frames lie in the spread's.
    const VokMatrix toPage = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
    // The inverse turns spread coordinates into the page's. For a page moved 600 to the right, a
    // frame at x 700 in the spread is clipped at x 100. If the matrix has no inverse, the columns
    // are drawn without the clip.
    if (spread && toPage.IsInvertible())
        ClipOutListedFrames(port, spread.get(), IID_ICOLUMNGUIDEEXCLUSIONS, toPage.Inverse());
    // Starts from an empty path, so no outline from the clipping step is stroked along with the
    // first guide.
    port->NewPath();
    SetColor(port, color);
    port->SetLineWidth(0.0);
    const VokRect c = MarginBox(bounds, m);
    // Edges are offsets from the margin box, not page positions: with c.left at 36, an edge of 100
    // gives a vertical line at x 136. For kColumnsDown the same offsets run from the top and give
    // horizontal lines.
    for (const VokReal e : edges) {
        if (direction == kColumnsDown) {
            port->MoveTo(c.left, c.top + e);
            port->LineTo(c.right, c.top + e);
        } else {
            port->MoveTo(c.left + e, c.top);
            port->LineTo(c.left + e, c.bottom);
        }
        port->Stroke();
    }
    port->RestoreState();
}

// Draws margin and column guides page by page, after the shared decision has settled whether this
// event is the right one for them.
void DrawGuidesPass(IGraphicsPort* port, const DrawEventData* data, ClassID event)
{
    InterfacePtr<ISpread> spread = QueryDrawnSpread(event, data->drawnObject);
    if (!spread || !ShouldDrawPageGuides(event, port, data))
        return;
    // Output needs a further option of its own. It defaults to 0, so guides that pass the shown
    // and front-or-back rule are still left out until it is set.
    if (IsOutput(data))
        if (InterfacePtr<IDrawOptions> options = OptionsOf(port))
            if (options->GetOption(kOutputPageGuidesOption, 0) == 0)
                return;
    for (int32 i = 0; i < spread->CountPages(); ++i) {
        InterfacePtr<IGeometry> page(spread->QueryPageAt(i));
        InterfacePtr<ITransform> transform(page.get(), ITransform::kIID);
        if (!page || !transform)
            continue;
        const VokRect bounds = InnerBounds(::GetUIDRef(page.get()));
        // Saved and restored for each page, because ConcatMatrix adds to the current matrix.
        // Otherwise the second page would be placed relative to the first.
        port->SaveState();
        port->ConcatMatrix(transform->GetInnerToParentMatrix());
        DrawMarginGuides(port, bounds, page.get());
        DrawColumnGuides(port, bounds, page.get());
        port->RestoreState();
    }
}

} // namespace

} // namespace PageDrawing

/// Adds the grids and the page guides to every spread drawn.
class PageShapeDrawHandler final : public CVokUnknown<IDrwEvtHandler> {
public:
    explicit PageShapeDrawHandler(Boss* boss)
        : CVokUnknown<IDrwEvtHandler>(boss)
    {
    }

    void SubscribeDrawEvents(IDrawEventDispatcher* dispatcher) override
    {
        if (!dispatcher)
            return;
        // Both events are needed, since the preferences may put one layer of lines behind the
        // items and another in front. UnsubscribeDrawEvents must name the same two events.
        dispatcher->RegisterHandler(kAfterSpreadDrawEvent, this, PageDrawing::kHandlerPriority);
        dispatcher->RegisterHandler(kSpreadLayerDrawEvent, this, PageDrawing::kHandlerPriority);
    }

    void UnsubscribeDrawEvents(IDrawEventDispatcher* dispatcher) override
    {
        if (!dispatcher)
            return;
        dispatcher->UnregisterHandler(kAfterSpreadDrawEvent, this);
        dispatcher->UnregisterHandler(kSpreadLayerDrawEvent, this);
    }

    /// Never takes an event over: others may still draw on it.
    bool16 OnDrawEvent(ClassID event, DrawEventData* data) override
    {
        // The passes use the port and the drawing data without testing them for null, so this
        // check has to come first.
        if (!data || !data->gd || !data->gd->port)
            return kFalse;
        IGraphicsPort* port = data->gd->port;
        // Preview drawing is accepted only for a view that IViewDrawUtils approves; without a view
        // or the utilities the event is ignored.
        if ((data->flags & kDrawPreviewFlag) != 0) {
            InterfacePtr<IViewDrawUtils> utils = QueryUtils<IViewDrawUtils>();
            if (!data->gd->view || !utils || !utils->AcceptsView(data->gd->view))
                return kFalse;
        }
        if (!PageDrawing::QueryDrawnSpread(event, data->drawnObject))
            return kFalse;
        // The grids come first, so guides drawn on the same event lie over them. The saved state
        // keeps colours, clips and matrices of both passes from reaching later drawing.
        port->SaveState();
        PageDrawing::DrawGridsPass(port, data, event);
        PageDrawing::DrawGuidesPass(port, data, event);
        port->RestoreState();
        return kFalse;
    }
};

/// Files the handler's boss under kPageShapeDrawService, through which the host finds it.
class PageShapeDrawService final : public CServiceProvider {
public:
    explicit PageShapeDrawService(Boss* boss)
        : CServiceProvider(boss)
    {
    }

    /// The handler keeps nothing, so every lookup may have a boss of its own.
    bool16 IsSharedInstance() const override { return kFalse; }
    void GetProviderName(VokString& out) const override { out = VokString("PageShapeDrawService"); }
    ServiceID GetProvidedServiceID() const override { return kPageShapeDrawService; }
};

REGISTER_IMPLEMENTATION(PageShapeDrawHandler, kPageShapeDrawHandlerImpl);
REGISTER_IMPLEMENTATION(PageShapeDrawService, kPageShapeDrawServiceImpl);
