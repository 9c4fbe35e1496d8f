#include "module/layoutadapt/listeners/AdjustColumnsData.h"

#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/layout/ILayoutGrid.h"
#include "host/m2m/M2M.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/layoutadapt/LayoutRules.h"
#include "module/layoutadapt/MasterPropagation.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/layoutadapt/listeners/ColumnScaling.h"
#include "module/layoutadapt/listeners/ListenerSupport.h"
#include "module/layoutadapt/listeners/PageContent.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

bool Differs(VokReal a, VokReal b)
{
    return std::abs(a - b) >= kRealTolerance;
}

VokRect MarginRect(const IVokUnknown* page)
{
    VokRect m = kZeroRect;
    if (InterfacePtr<IMargins> margins(page); margins)
        margins->GetMarginRectForSide(&m, kTrue);
    return m;
}

/// The extent along which columns run: the box's height for columns laid down the page.
VokReal ColumnExtent(const VokRect& box, bool alongHeight)
{
    return alongHeight ? box.Height() : box.Width();
}

VokMatrix InnerToSpread(const IVokUnknown* object)
{
    InterfacePtr<ITransform> transform(object);
    return transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
}

/// The master page that governs the page, kInvalidUID when none.
UID GoverningMasterPage(const IPageMasterInfo* info, IDataBase* db)
{
    if (!info || !info->IsMasterApplied())
        return kInvalidUID;
    const UID masterSpread = info->GetMasterSpreadUID();
    InterfacePtr<ISpread> master(db, masterSpread);
    if (!master)
        return kInvalidUID;
    const int32 index = info->GetMasterPageIndex(masterSpread);
    return index < master->CountPages() ? master->GetPageUIDAt(index) : kInvalidUID;
}

bool OnAMasterSpread(IDataBase* db, const IDocMasterSpreads* masters, UID page)
{
    if (!masters)
        return false;
    for (int32 i = 0; i < masters->CountMasterSpreads(); ++i) {
        InterfacePtr<ISpread> spread(db, masters->GetMasterSpreadUIDAt(i));
        if (spread && spread->FindPageIndex(page) >= 0)
            return true;
    }
    return false;
}

ErrorCode SetPageColumns(
    const UIDRef& page, const std::vector<VokReal>& edges, bool alongHeight, bool16 overrides, bool16 uneven)
{
    return RunCommand(kSetPageColumnsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(page));
        if (auto* data = CmdUtils::DataOf<IPageColumnsCmdData>(&cmd))
            data->Set(edges, alongHeight ? kColumnsDown : kColumnsAcross, overrides, uneven);
    });
}

/// Makes the margins that the page shows its own, keeping their values.
void OwnShownMargins(IMargins& margins)
{
    VokReal left = 0, top = 0, right = 0, bottom = 0;
    margins.GetMarginValues(&left, &top, &right, &bottom, kTrue);
    margins.SetOverridesMaster(kTrue);
    margins.SetMarginValues(left, top, right, bottom);
}

bool WorkspaceModeOn(const IDocumentNode* document)
{
    if (!document)
        return false;
    InterfacePtr<IWorkspaceModeData> mode(document->GetWorkspaceRef());
    return mode && mode->IsModeOn();
}

UIDList WithoutDeletedItems(IDataBase* db, const boost::container::small_vector<UID, 8>& uids)
{
    UIDList items(db);
    for (UID uid : uids)
        if (db->IsValidUID(uid))
            items.Append(uid);
    return items;
}

/// Removes the pages of minus from pages and their matrices.
void RemovePages(UIDList& pages, std::vector<VokMatrix>* matrices, const UIDList& minus)
{
    for (int32 i = pages.Length() - 1; i >= 0; --i) {
        if (!minus.Contains(pages[i]))
            continue;
        pages.Remove(i);
        if (matrices && std::size_t(i) < matrices->size())
            matrices->erase(matrices->begin() + i);
    }
}

} // namespace

ListenerAdjustColumnsData::ListenerAdjustColumnsData(IM2MMessageListener::MessageHelper& helper, UID spread)
    : fFirstSpread(spread)
    , fFirstMessage(true)
{
    InterfacePtr<IVokUnknown> page(helper.QueryObject());
    fPage = GetUIDRef(page.get());
    Capture(page.get());
}

ListenerAdjustColumnsData::ListenerAdjustColumnsData(const UIDRef& page, IVokStream* stream)
    : fPage(page)
{
    ReadWrite(stream);
}

void ListenerAdjustColumnsData::Capture(const IVokUnknown* page)
{
    IDataBase* db = fPage.GetDataBase();
    const UID pageUID = fPage.GetUID();
    InterfacePtr<IGeometry> geometry(page);
    oldBounds = geometry ? PreferredPathBounds(geometry.get()) : kZeroRect;
    // The page's matrix into its parent as the page transform utilities give it, without the
    // lists they take and give.
    if (InterfacePtr<IPageTransformUtils> matrices = QueryUtils<IPageTransformUtils>(); matrices) {
        InterfacePtr<ITransform> transform(page, ITransform::kIID);
        oldMatrix = (transform ? transform->GetInnerToParentMatrix() : VokMatrix{})
            * Transform::ParentCoordinates().matrix;
    }

    cropRect = contentRect = kZeroRect;
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageList> pageList(db, db->GetRootUID());
    InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
    itemUIDs.clear();
    GetBaseTextSize(baseTextSize, document.get());

    const bool pageFound
        = (pageList && pageList->FindPageIndex(pageUID) >= 0) || OnAMasterSpread(db, masters.get(), pageUID);

    masterPageUID = kInvalidUID;
    pageMatchesMaster = kFalse;
    bool masterKnown = false;
    InterfacePtr<IPageMasterInfo> info(page);
    masterPageUID = GoverningMasterPage(info.get(), db);
    if (masterPageUID != kInvalidUID) {
        InterfacePtr<IGeometry> masterPage(db, masterPageUID);
        const VokMatrix overlay = info->GetMasterOverlayMatrix();
        const VokRect seen
            = masterPage ? overlay.Transform(PreferredPathBounds(masterPage.get())) : kZeroRect;
        pageMatchesMaster = PreservesBoxes(overlay) && seen == oldBounds ? kTrue : kFalse;
        if (InterfacePtr<IMargins> masterMargins(db, masterPageUID); masterMargins)
            masterKnown = OnAMasterSpread(db, masters.get(), masterPageUID);
    }

    if (!pageFound) {
        oldBounds = cropRect = contentRect = marginBox = kZeroRect;
        oldMatrix = VokMatrix{};
    } else {
        VokRect mr = kZeroRect;
        if (InterfacePtr<IMargins> margins(page); margins && (margins->GetOverridesMaster() || masterKnown))
            margins->GetMarginRectForSide(&mr, kTrue);
        marginBox = MarginBox(oldBounds, mr);

        // The spread's items are sorted onto the page only if the page's rule needs them.
        InterfacePtr<ISpread> spread(db, fFirstSpread);
        if (spread)
            fItemsLook.emplace(*spread, int16(spread->FindPageIndex(pageUID)), oldMatrix.Inverse());
    }

    if (pageFound)
        fMasterGuides = MasterGuideRuns(fPage);

    InterfacePtr<IHierarchy> node(page);
    parentUID = node ? node->GetParentUID() : kInvalidUID;
    std::vector<VokReal> edges;
    if (InterfacePtr<IColumns> columns(page); columns)
        columns->GetColumnEdges(edges, kTrue);
    columnEdges.assign(edges.begin(), edges.end());
}

void ListenerAdjustColumnsData::SortItems()
{
    if (!fItemsLook)
        return;
    const PageItemsLook::Sorted sorted = fItemsLook->Sort();
    fItemsLook.reset();
    itemUIDs.assign(sorted.items.begin(), sorted.items.end());
    if (sorted.items.empty())
        return;
    // What lies on the page, mirrored about its centre and grown to its nearest edge.
    const VokPoint c = oldBounds.Center();
    VokRect u{c.x, c.y, c.x, c.y};
    for (const VokRect& b : sorted.content)
        u = Union(u, b);
    const VokRect v = MirrorRectThroughPoint(u, c);
    const VokRect w = Intersection(Union(u, v), oldBounds).value_or(kEmptyRect);
    contentRect = GrowToNearestEdge(w, oldBounds);
    if (sorted.crop)
        cropRect = *sorted.crop;
}

void ListenerAdjustColumnsData::ReadWrite(IVokStream* s)
{
    if (s->IsReading())
        fItemsLook.reset();
    else
        SortItems();
    s->XferRect(oldBounds);
    s->XferMatrix(oldMatrix);
    s->XferRect(marginBox);
    s->XferRect(cropRect);
    s->XferRect(contentRect);
    s->XferReference(parentUID);
    s->XferReference(masterPageUID);
    s->XferBool16(pageMatchesMaster);

    int32 n = int32(columnEdges.size());
    if (!s->XferCount(n, int32(sizeof(VokReal))))
        n = 0;
    if (s->IsReading()) {
        columnEdges.clear();
        columnEdges.resize(std::size_t(n));
    }
    for (VokReal& edge : columnEdges)
        s->XferReal(edge);

    int32 m = int32(itemUIDs.size());
    if (!s->XferCount(m, int32(sizeof(uint32))))
        m = 0;
    if (s->IsReading()) {
        itemUIDs.clear();
        itemUIDs.resize(std::size_t(m));
    }
    for (UID& uid : itemUIDs)
        s->XferReference(uid);
    s->XferReal(baseTextSize);
}

void ListenerAdjustColumnsData::HandleMessage(IM2MMessageListener::MessageHelper& helper)
{
    const bool first = std::exchange(fFirstMessage, false);
    const M2MMessageID id = helper.GetMessage().id;
    if (id == MessageOfInterface(IGeometry::kIID))
        fHeard.geometry = true;
    else if (id == MessageOfInterface(IMargins::kIID))
        fHeard.margins = true;
    else if (id == MessageOfInterface(IColumns::kIID))
        fHeard.columns = true;
    else if (id == kMasterPlacementMessage)
        fHeard.masterPlacement = true;
    else if (id == kRelayoutPageMessage)
        fHeard.relayout = true;
    else if (id == kResizedByMasterMessage)
        fHeard.fromMaster = true;
    else if (id == MessageOfInterface(IPageMasterInfo::kIID) || id == kAddedToParentMessage
        || id == kParentChangedMessage || id == kMasterLinkMessage)
        fHeard.master = true;

    // The page's spread arranges its pages again after anything but a change of margins or
    // columns; what only reached the page by a post stays with it.
    if (helper.IsPostedMessage() || id == MessageOfInterface(IMargins::kIID)
        || id == MessageOfInterface(IColumns::kIID))
        return;
    UID spreadUID = fFirstSpread;
    if (!first) {
        InterfacePtr<IVokUnknown> page(helper.QueryObject());
        InterfacePtr<IHierarchy> node(page.get(), IHierarchy::kIID);
        spreadUID = node ? node->GetOwningSpreadUID() : kInvalidUID;
    }
    InterfacePtr<ISpread> spread(helper.GetDataBase(), spreadUID);
    if (!spread)
        return;
    if (id == kM2MSuspendMessage || id == kM2MResumeMessage)
        helper.Post(spread.get(), kM2MDescendant);
    else
        helper.PostWithID(spread.get(), kM2MDescendant, kArrangePagesMessage);
}

/// The page as the transaction leaves it, and what governs it now.
struct ListenerAdjustColumnsData::PageNow {
    IDataBase* db = nullptr;
    InterfacePtr<IColumns> columns;
    InterfacePtr<IMargins> margins;
    InterfacePtr<IHierarchy> node;
    InterfacePtr<ISpread> spread;
    InterfacePtr<IDocumentNode> document;
    VokRect bounds;
    VokMatrix matrix;
    VokRect marginBox;
    UID spreadUID = kInvalidUID;
    /// The page's place among its spread's pages, found on a master spread only.
    int32 pageIndex = 0;
    bool onMasterSpread = false;
    /// The master page as it governs the page now, its bounds, and whether the page lies on it.
    UID masterPage = kInvalidUID;
    VokRect masterBounds = kEmptyRect;
    bool matchesMaster = true;
};

ErrorCode ListenerAdjustColumnsData::Process()
{
    PageNow now;
    now.db = fPage.GetDataBase();
    IDataBase* db = now.db;
    now.columns = InterfacePtr<IColumns>(fPage);
    now.margins = InterfacePtr<IMargins>(fPage);
    InterfacePtr<IGeometry> geometry(fPage);
    InterfacePtr<ITransform> transform(fPage);
    InterfacePtr<IPageMasterInfo> info(fPage);
    if (!now.columns || !geometry || !transform)
        return kNoError;
    now.bounds = PreferredPathBounds(geometry.get());
    now.matrix = transform->GetInnerToParentMatrix();

    now.masterPage = GoverningMasterPage(info.get(), db);
    if (now.masterPage != kInvalidUID) {
        InterfacePtr<IGeometry> master(db, now.masterPage);
        now.masterBounds = master ? PreferredPathBounds(master.get()) : kEmptyRect;
        const VokMatrix overlay = info->GetMasterOverlayMatrix();
        now.matchesMaster = PreservesBoxes(overlay) && overlay.Transform(now.masterBounds) == now.bounds;
    }

    now.node = InterfacePtr<IHierarchy>(fPage);
    now.spreadUID = now.node ? now.node->GetOwningSpreadUID() : kInvalidUID;
    now.spread = InterfacePtr<ISpread>(db, now.spreadUID);
    now.onMasterSpread = now.spread && InterfacePtr<IMasterSpreadNaming>(db, now.spreadUID);
    // Only a master page's place among its spread's pages is asked for.
    if (now.onMasterSpread)
        now.pageIndex = std::max(now.spread->FindPageIndex(fPage.GetUID()), int32(0));
    now.document = InterfacePtr<IDocumentNode>(QueryDocumentNode(db));
    now.marginBox = MarginBox(now.bounds, MarginRect(now.margins.get()));

    if (const ErrorCode e = RefitColumns(now))
        return e;
    if (InterfacePtr<IPageList> pageList(db, db->GetRootUID()); pageList && now.node) {
        pageList->InvalidateAllMargins();
        pageList->InvalidateAllColumns();
    }
    RefreshLayoutGrid(now);

    // The pages based on this master page: those lying on it, and all of them.
    UIDList matching(db), all(db), ruleDeps(db);
    std::vector<VokMatrix> matrices;
    if (now.onMasterSpread)
        CollectDependentPages(now.document.get(), now.spreadUID, now.pageIndex, oldBounds, matching, matrices,
            VokMatrix{}, &all);
    if (const ErrorCode e = RelayItems(now, matching, matrices, ruleDeps))
        return e;
    if (const ErrorCode e = DisownGuides(now))
        return e;
    if (!fHeard.geometry)
        return kNoError;
    if (const ErrorCode e = ResizeFollowers(now, matching))
        return e;

    // The other pages based on this master page keep columns that fit their own margin box.
    RemovePages(all, nullptr, matching);
    RemovePages(all, nullptr, ruleDeps);
    return RefitColumnsOf(now, all);
}

ErrorCode ListenerAdjustColumnsData::RefitColumns(const PageNow& now)
{
    IColumns& columns = *now.columns;
    // Columns set in this transaction that already span the new margin box stay as they are.
    const int32 count = columns.CountColumns(kTrue);
    bool columnsFit = false;
    if (count >= 1) {
        std::vector<VokReal> edges;
        columns.GetColumnEdges(edges, kTrue);
        const VokReal extent = ColumnExtent(now.marginBox, columns.GetColumnDirection(kTrue) == kColumnsDown);
        columnsFit = !Differs(edges[0], 0) && !Differs(edges[std::size_t(2 * count - 1)], extent);
    }
    const bool skipColumns = (count < 1 || columnsFit) && fHeard.columns;
    const bool masterChanged = fHeard.master && parentUID != kInvalidUID && masterPageUID != now.masterPage;
    if (!(fHeard.geometry || fHeard.margins || masterChanged || fHeard.masterPlacement || !now.matchesMaster)
        || skipColumns)
        return kNoError;
    if (count <= 0 || count != int32(columnEdges.size() / 2))
        return kNoError;

    const bool16 marginsOverride = now.margins ? now.margins->GetOverridesMaster() : kTrue;
    WorkspaceFlagSuspender suspended(now.document.get());
    const bool alongHeight = columns.GetColumnDirection(kTrue) == kColumnsDown;
    bool16 columnsOverride = columns.GetOverridesMaster();
    if (now.masterPage != kInvalidUID && !columnsOverride) {
        InterfacePtr<IMargins> masterMargins(now.db, now.masterPage);
        const VokRect masterMarginBox = MarginBox(now.masterBounds, MarginRect(masterMargins.get()));
        if (Differs(ColumnExtent(now.marginBox, alongHeight), ColumnExtent(masterMarginBox, alongHeight))
            || !now.matchesMaster)
            columnsOverride = kTrue;
    }
    const bool needsColumns
        = Differs(ColumnExtent(marginBox, alongHeight), ColumnExtent(now.marginBox, alongHeight))
        || columnsOverride != columns.GetOverridesMaster();
    if (!needsColumns)
        return kNoError;
    VokReal widthSum = 0, gutterSum = 0;
    std::vector<VokReal> edges(columnEdges.begin(), columnEdges.end());
    const bool16 uneven = ColumnsAreUneven(edges, &widthSum, &gutterSum);
    // Columns without width give no scale: they are spread evenly instead.
    const bool even = std::abs(widthSum) < kRealTolerance;
    if (!even) {
        ScaleColumnWidths(edges, (ColumnExtent(now.marginBox, alongHeight) - gutterSum) / widthSum);
        columnEdges.assign(edges.begin(), edges.end());
    }
    if (columnsOverride && !marginsOverride && now.margins)
        OwnShownMargins(*now.margins);
    if (const ErrorCode e = SetPageColumns(fPage, edges, alongHeight, columnsOverride, uneven))
        return e;
    if (even)
        columns.SpaceColumnsEvenly();
    return kNoError;
}

// A page whose margin box no longer matches the grid that governs it gets a grid of its own.
void ListenerAdjustColumnsData::RefreshLayoutGrid(const PageNow& now) const
{
    InterfacePtr<ILayoutGridData> grid(fPage);
    InterfacePtr<ILayoutGridRefresh> refresh(fPage);
    InterfacePtr<ILayoutGridUtils> grids = QueryUtils<ILayoutGridUtils>();
    if (!grid || !refresh || !grids)
        return;
    InterfacePtr<ILayoutGridData> governing(
        static_cast<ILayoutGridData*>(grids->QueryGoverningGrid(now.columns.get(), ILayoutGridData::kIID)));
    if (governing && governing.get() != grid.get()) {
        InterfacePtr<IGeometry> governingPage(governing.get(), IGeometry::kIID);
        const VokRect box = governingPage
            ? MarginBox(PreferredPathBounds(governingPage.get()), MarginRect(governing.get()))
            : kZeroRect;
        if (!(box == now.marginBox))
            grid->SetGridFlag(kTrue);
    }
    refresh->Refresh();
}

// The page's layout rule lays its items out again; on a master spread the pages that follow
// this master page under a rule of their own (ruleDeps) are laid out with it, and leave the
// pages lying on it.
ErrorCode ListenerAdjustColumnsData::RelayItems(
    const PageNow& now, UIDList& matching, std::vector<VokMatrix>& matrices, UIDList& ruleDeps)
{
    InterfacePtr<ILayoutObject> layout(fPage);
    if (WorkspaceModeOn(now.document.get()) || !layout || !(fHeard.geometry || fHeard.relayout))
        return kNoError;
    SortItems();
    const UIDList items = WithoutDeletedItems(now.db, itemUIDs);
    std::vector<VokMatrix> depMatrices;
    const int32 policy = EffectiveLayoutPolicy(fPage, fHeard.fromMaster);
    if (now.onMasterSpread && policy != ILayoutObject::kLayoutPolicyOff
        && policy != ILayoutObject::kLayoutPolicyFollowMaster) {
        ruleDeps = matching;
        depMatrices = matrices;
        PropagateMasterChange(now.document.get(), oldBounds, ruleDeps, depMatrices);
    }
    if (const ErrorCode e = ApplyLayoutRule(fPage, items, ruleDeps, depMatrices, oldBounds, oldMatrix,
            now.bounds, now.matrix, cropRect, contentRect, fHeard.fromMaster,
            pageMatchesMaster && now.matchesMaster && now.masterPage == masterPageUID,
            fMasterGuides ? &*fMasterGuides : nullptr))
        return e;
    RemovePages(matching, &matrices, ruleDeps);
    return kNoError;
}

// Guides of the page that no longer meet it belong to its spread from now on.
ErrorCode ListenerAdjustColumnsData::DisownGuides(const PageNow& now) const
{
    if (!now.spread)
        return kNoError;
    UIDList disowned(now.db);
    DisownGuideCollector collector(fPage, &disowned);
    VisitOnlyGuideLayers guideLayers;
    now.spread->VisitSpreadItems(collector, &guideLayers);
    if (disowned.IsEmpty())
        return kNoError;
    return RunCommand(kSetGuideOwnerCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(disowned);
        if (auto* onlyUnowned = CmdUtils::DataOf<IBoolData>(&cmd))
            onlyUnowned->Set(kFalse);
        if (auto* owner = CmdUtils::DataOf<ITargetRefData>(&cmd))
            owner->SetDataBaseUID(now.db, now.node->GetRootUID());
    });
}

// Pages lying on the master page take its new bounds; each hears that its master moved it.
ErrorCode ListenerAdjustColumnsData::ResizeFollowers(const PageNow& now, const UIDList& matching) const
{
    if (matching.IsEmpty())
        return kNoError;
    IDataBase* db = now.db;
    WorkspaceFlagSuspender suspended(now.document.get());
    for (UID p : matching) {
        InterfacePtr<IPageMasterInfo> follower(db, p);
        const VokRect r = follower ? follower->GetMasterOverlayMatrix().Transform(now.bounds) : now.bounds;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTransformBoundsCmdBoss));
        if (!cmd)
            continue;
        M2M::Post(UIDRef(db, p), kM2MSelf, kResizedByMasterMessage);
        cmd->SetItemList(UIDList(db, {p}));
        if (auto* bounds = CmdUtils::DataOf<IBoundsCmdData>(cmd.get()))
            bounds->Set({r}, Transform::InnerCoordinates(), Geometry::BoundsKind::kPath);
        if (auto* options = CmdUtils::DataOf<ITransformCmdOptionsData>(cmd.get()))
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
        if (const ErrorCode e = CmdUtils::ProcessCommand(cmd.get()))
            return e;
    }
    return kNoError;
}

// Each of the pages that follows the master's columns, and whose margin box is not the
// master page's size, takes the master page's columns scaled to its own margin box.
ErrorCode ListenerAdjustColumnsData::RefitColumnsOf(const PageNow& now, const UIDList& pages) const
{
    IDataBase* db = now.db;
    for (UID p : pages) {
        InterfacePtr<IColumns> theirs(db, p);
        InterfacePtr<IGeometry> theirGeometry(db, p);
        if (!theirs || !theirGeometry || theirs->GetOverridesMaster())
            continue;
        const bool alongHeight = theirs->GetColumnDirection(kTrue) == kColumnsDown;
        const VokRect box = MarginBox(theirGeometry->GetPathBoundingBox(), MarginRect(theirs.get()));
        if (!Differs(ColumnExtent(now.marginBox, alongHeight), ColumnExtent(box, alongHeight)))
            continue;
        std::vector<VokReal> edges;
        now.columns->GetColumnEdges(edges, kTrue);
        VokReal widthSum = 0, gutterSum = 0;
        const bool16 uneven = ColumnsAreUneven(edges, &widthSum, &gutterSum);
        const bool even = std::abs(widthSum) < kRealTolerance;
        if (!even)
            ScaleColumnWidths(edges, (ColumnExtent(box, alongHeight) - gutterSum) / widthSum);
        if (InterfacePtr<IMargins> theirMargins(db, p); theirMargins && !theirMargins->GetOverridesMaster())
            OwnShownMargins(*theirMargins);
        if (const ErrorCode e = SetPageColumns(UIDRef(db, p), edges, alongHeight, kTrue, uneven))
            return e;
        // Columns without width give no scale: they are spread evenly over the page instead.
        if (even)
            theirs->SpaceColumnsEvenly();
    }
    return kNoError;
}

DisownGuideCollector::DisownGuideCollector(const UIDRef& page, UIDList* out)
    : fPage(page)
    , fOut(out)
{
}

bool16 DisownGuideCollector::Manipulate(IHierarchy* item)
{
    InterfacePtr<IGuideItemData> guide(item, IGuideItemData::kIID);
    if (!guide || guide->GetOwnerSpread() != fPage.GetUID() || !guide->IsPageGuide())
        return kTrue;
    // The page is measured at its first guide: most spreads hold none.
    if (!fPageBounds) {
        InterfacePtr<IGeometry> geometry(fPage);
        fPageBounds = geometry ? geometry->GetPathBoundingBox() : kZeroRect;
        fPageMatrix = InnerToSpread(geometry.get());
    }
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    const UIDRef ref = GetUIDRef(item);
    const VokRect span = bounds
        ? bounds->GetItemBounds(ref, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
        : kZeroRect;
    if (!IntersectOrAbut(*fPageBounds, fPageMatrix, span))
        fOut->Append(ref.GetUID());
    return kTrue;
}

bool16 VisitOnlyGuideLayers::IsMasked(const IHierarchy* spreadLayer) const
{
    InterfacePtr<ISpreadLayerLink> link(spreadLayer, ISpreadLayerLink::kIID);
    return link && link->IsGuideLayer() ? kFalse : kTrue;
}
