// The spread utilities: the spread-structure signal, page placements, page sizes and their
// names, layout names, outset rectangles, binding locations, the current spread and the
// preset list of a workspace.
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"
#include "host/signals/ISignalMgr.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/interfaces/ids/SpreadStructureIDs.h"
#include "module/interfaces/ids/SpreadUtilsIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/PagesLayerMask.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// The name of a size that no preset list holds.
constexpr const char* kCustomPageSizeKey = "Custom_2";
/// The patterns of alternate layout names; ^1 is the page size's name.
constexpr const char* kHorizontalLayoutPattern = "^1 H";
constexpr const char* kVerticalLayoutPattern = "^1 V";
/// The name a layout of a size without a name gets.
constexpr const char* kDefaultLayoutNameKey = "DefaultNamedLayout";
/// Put for the parameter of a layout pattern to find where the translation puts it; never
/// translated, and unlike any page-size name.
constexpr const char* kParameterMarker = "1kd843mf04m";

VokString Translated(const char* key)
{
    VokString s = VokString::Key(key);
    s.Translate();
    return s;
}

/// The pattern, translated, with its parameter replaced by text.
VokString FilledPattern(const char* pattern, const std::string& text)
{
    VokString s = Translated(pattern);
    s.ReplaceParameters({text});
    return s;
}

/// A layout pattern's fixed text around its parameter, as its translation has it.
struct LayoutNameShape {
    bool usable = false;
    std::string before;
    std::string after;

    /// The name without the fixed text, when the name has this shape.
    bool Match(const std::string& name, std::string& base) const
    {
        if (!usable || name.size() < before.size() + after.size() || !name.starts_with(before)
            || !name.ends_with(after))
            return false;
        base = name.substr(before.size(), name.size() - before.size() - after.size());
        return true;
    }
};

/// A translation that drops the parameter, or has no fixed text, names no orientation.
LayoutNameShape ShapeOf(const char* pattern)
{
    const std::string filled = FilledPattern(pattern, kParameterMarker).GetText();
    const std::string marker = kParameterMarker;
    const std::size_t at = filled.find(marker);
    LayoutNameShape shape;
    if (at == std::string::npos || filled.size() == marker.size())
        return shape;
    shape.usable = true;
    shape.before = filled.substr(0, at);
    shape.after = filled.substr(at + marker.size());
    return shape;
}

/// Tall unless wider than high: a square page is laid out as a tall one.
bool DesignIsTall(const VokPageSize& size)
{
    return !size.OutputIsWide();
}

/// Calls visit(list, index) for every entry of every page-size list in order, until it
/// answers true. Providers without a list are skipped. Each list is counted once, as a count
/// loads a list again.
template <class Visit> void ForEachPresetSize(Visit visit)
{
    for (const InterfacePtr<IPageSizes>& list : QueryServiceProviders<IPageSizes>(kPageSizeListsService))
        for (int32 i = 0, count = list->CountPageSizes(); i < count; ++i)
            if (visit(*list, i))
                return;
}

/// How far beyond a page an item may reach and still be taken for one of the page's: it is
/// measured against the page grown by this much, and must overlap the page itself most.
constexpr VokReal kPageItemReach = 10.0;

InterfacePtr<IPageList> PageListOf(IDataBase* db)
{
    return db ? InterfacePtr<IPageList>(db, db->GetRootUID()) : InterfacePtr<IPageList>();
}

/// The page's margins as a rectangle for its present side, when the margins that govern it
/// are a page's own.
std::optional<VokRect> OwnMarginRect(IPageList& pages, UID page)
{
    InterfacePtr<IMargins> margins(pages.QueryEffectiveMargins(page));
    if (!margins || !margins->GetOverridesMaster())
        return std::nullopt;
    VokRect rect;
    margins->GetMarginRectForSide(&rect, kTrue);
    return rect;
}

std::unique_ptr<PagePlacement> RecordPlacement(IPageList* pages, const UIDRef& page)
{
    auto record = std::make_unique<PagePlacement>();
    record->page = page;
    if (!pages)
        return record;
    record->side = pages->GetPageSide(page.GetUID());
    if (const std::optional<VokRect> margins = OwnMarginRect(*pages, page.GetUID()))
        record->insideMargin = record->side == kLeftPage ? margins->right : margins->left;
    return record;
}

/// The move that keeps a page's items at their distance from its left margin, now that the
/// page is on side with these margins. A page that keeps its stored margins (between
/// unsided and right-hand) does not move.
VokReal ShiftForNewSide(int32 side, const PagePlacement& was, const VokRect& margins)
{
    switch (side) {
    case kLeftPage:
        return margins.left - was.insideMargin;
    case kRightPage:
        return was.side == kUnsidedPage ? 0 : was.insideMargin - margins.right;
    default:
        return was.side == kRightPage ? 0 : was.insideMargin - margins.right;
    }
}

/// The items of one spread, each measured once for finding the items that lie on a page:
/// kept while the placements of the spread's pages are applied one after the other, and
/// measured again once moved.
class SpreadItemsOnPages {
public:
    /// The items of the page's spread that lie on the page: those that overlap it and reach no
    /// further into the band around it (the item collector's choice, given the page and the
    /// band), the layer of the pages left out, in the order of a walk over the spread; and
    /// the matrix of each into the spread.
    void ItemsOn(const UIDRef& page, UIDList& out, std::vector<VokMatrix>& toSpread)
    {
        IDataBase* db = page.GetDataBase();
        out.SetDataBase(db);
        out.Clear();
        toSpread.clear();
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        InterfacePtr<IHierarchy> node(page);
        const UID spreadUID = node ? node->GetOwningSpreadUID() : kInvalidUID;
        InterfacePtr<ISpread> spread(db, spreadUID);
        if (!bounds || !spread)
            return;
        if (db != fDataBase || spreadUID != fSpread)
            Read(*spread);
        const VokRect onPage
            = bounds->GetItemBounds(page, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
        VokRect around = onPage;
        around.Inset(-kPageItemReach, -kPageItemReach);
        // An item whose bounds stay clear of the page shares no area with it: it is passed
        // over without the measuring.
        VokRect near = onPage;
        near.Inset(-kNearMargin, -kNearMargin);
        for (Entry& item : fItems) {
            if (item.stale)
                Measure(item);
            if (!item.geometry || !Intersection(item.toSpread.Transform(item.bounds), near))
                continue;
            const VokReal area = IntersectionArea(item.bounds, item.toSpread, onPage);
            if (!(area > 0.0) || IntersectionArea(item.bounds, item.toSpread, around) > area)
                continue;
            out.Append(item.uid);
            if (item.transform)
                toSpread.push_back(item.toSpread);
        }
    }

    /// The listed items have moved: each is measured again when next asked about.
    void Moved(const UIDList& items)
    {
        for (Entry& item : fItems)
            if (items.Contains(item.uid))
                item.stale = true;
    }

private:
    struct Entry {
        UID uid = kInvalidUID;
        bool stale = true;
        bool geometry = false;
        bool transform = false;
        /// The stroke bounds in the item's space, widened for the overlap.
        VokRect bounds;
        VokMatrix toSpread;
    };

    /// Far more than the clipping's tolerance.
    static constexpr VokReal kNearMargin = 1.0;

    class Walk final : public ItemManipulator {
    public:
        explicit Walk(std::vector<Entry>& out)
            : fOut(out)
        {
        }
        bool16 Manipulate(IHierarchy* item) override
        {
            Entry entry;
            entry.uid = GetUID(item);
            fOut.push_back(entry);
            return kTrue;
        }

    private:
        std::vector<Entry>& fOut;
    };

    void Read(const ISpread& spread)
    {
        fDataBase = ::GetDataBase(&spread);
        fSpread = ::GetUID(&spread);
        fItems.clear();
        Walk walk(fItems);
        PagesLayerMask pagesLayer;
        spread.VisitSpreadItems(walk, &pagesLayer);
    }

    void Measure(Entry& item) const
    {
        item.stale = false;
        InterfacePtr<IGeometry> geometry(fDataBase, item.uid);
        InterfacePtr<ITransform> transform(fDataBase, item.uid);
        item.geometry = bool(geometry);
        item.transform = bool(transform);
        if (!geometry)
            return;
        item.bounds = WidenedForOverlap(geometry->GetStrokeBoundingBox());
        item.toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
    }

    IDataBase* fDataBase = nullptr;
    UID fSpread = kInvalidUID;
    std::vector<Entry> fItems;
};

/// The items found on a page and their matrices, kept from page to page for their room.
struct FoundItems {
    UIDList items;
    std::vector<VokMatrix> toSpread;
};

void ApplyPlacement(const PagePlacement& was, SpreadItemsOnPages& spreadItems, FoundItems& found)
{
    IDataBase* db = was.page.GetDataBase();
    InterfacePtr<IPageList> pages = PageListOf(db);
    if (!pages || !was.page.ExistsInDB() || RealEqual(was.insideMargin, kNoInsideMargin))
        return;
    const int32 side = pages->GetPageSide(was.page.GetUID());
    if (side == was.side)
        return;
    const std::optional<VokRect> margins = OwnMarginRect(*pages, was.page.GetUID());
    if (!margins)
        return;
    const VokReal dx = ShiftForNewSide(side, was, *margins);
    if (std::abs(dx) < kRealTolerance)
        return;
    UIDList& items = found.items;
    std::vector<VokMatrix>& toSpread = found.toSpread;
    spreadItems.ItemsOn(was.page, items, toSpread);
    if (items.IsEmpty())
        return;
    // Locked items move too: they belong to the page as much as the others.
    TranslateItems(items, toSpread, {dx, 0});
    spreadItems.Moved(items);
}

/// Whether the page at index starts the spread's second half, by where it lies against the
/// spine (x = 0 of the spread): nothing is known while it lies wholly on one side.
std::optional<int32> BindingFromBounds(const ISpread& spread, int32 index, int32 binding)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    if (!bounds)
        return std::nullopt;
    const VokRect r = bounds->GetItemBounds({::GetDataBase(&spread), spread.GetPageUIDAt(index)},
        Transform::ParentCoordinates(), Geometry::BoundsKind::kStroke);
    const bool leftToRight = binding == kLeftToRightBinding;
    const VokReal nearEdge = leftToRight ? r.left : r.right;
    const VokReal farEdge = leftToRight ? r.right : r.left;
    if (std::abs(nearEdge) < kRealTolerance)
        return index;
    if (std::abs(farEdge) < kRealTolerance)
        return index + 1;
    if (leftToRight ? r.right > kRealTolerance : r.left < -kRealTolerance)
        return index;
    return std::nullopt;
}

} // namespace

class SpreadUtils final : public CVokUnknown<ISpreadUtils> {
public:
    explicit SpreadUtils(Boss* boss)
        : CVokUnknown<ISpreadUtils>(boss)
    {
    }

    void SignalSpreadStructure(IDataBase* db) const override
    {
        if (!db)
            return;
        InterfacePtr<ISignalMgr> signal(
            static_cast<ISignalMgr*>(CreateObject(kSpreadStructureSignalMgrBoss, ISignalMgr::kIID)));
        if (!signal)
            return;
        if (InterfacePtr<ITargetRefData> document(signal.get(), ITargetRefData::kIID); document)
            document->Set({db, db->GetRootUID()});
        signal->Send(kSpreadStructureSignalService);
    }

    void GetOutsetRect(VokRect& out, const VokRect& in, int32 side, const VokReal& top, const VokReal& inside,
        const VokReal& bottom, const VokReal& outside) const override
    {
        const bool insideOnRight = side == kLeftPage;
        out.top = in.top - top;
        out.bottom = in.bottom + bottom;
        out.left = in.left - (insideOnRight ? outside : inside);
        out.right = in.right + (insideOnRight ? inside : outside);
    }

    IGenStlEdtListMgr* QueryPresetListManager(const UIDRef& workspace) const override
    {
        UIDRef owner = workspace;
        if (workspace.GetUID() == kInvalidUID) {
            ISession* session = GetExecutionContextSession();
            if (!session)
                return nullptr;
            owner = session->GetWorkspaceRef();
        }
        return static_cast<IGenStlEdtListMgr*>(owner.Instantiate(IGenStlEdtListMgr::kIID));
    }

    void RecordPagePlacements(
        int32 firstSpread, const ISpreadList* spreads, PagePlacementList& records) const override
    {
        const int32 count = spreads ? spreads->CountSpreads() : 0;
        IDataBase* db = ::GetDataBase(spreads);
        InterfacePtr<IPageList> pages = PageListOf(db);
        for (int32 s = std::max(firstSpread, int32(0)); s < count; ++s) {
            InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(s));
            if (!spread)
                continue;
            for (UID page : PageUIDsOf(*spread))
                records.push_back(RecordPlacement(pages.get(), {db, page}));
        }
    }

    void ApplyPagePlacements(const PagePlacementList& records) const override
    {
        SpreadItemsOnPages spreadItems;
        FoundItems found;
        for (const auto& record : records)
            if (record)
                ApplyPlacement(*record, spreadItems, found);
    }

    void ReleasePagePlacements(PagePlacementList& records) const override
    {
        for (auto& record : records)
            record.reset();
    }

    void FindPageSizeByName(VokPageSize& out, const UIDRef& owner, const VokString& name) const override
    {
        out = VokPageSize(0, 0);
        VokString translated = name;
        translated.Translate();
        InterfacePtr<IPageSetupPrefs> setup(owner);
        if (!setup)
            return;
        ForEachPresetSize([&](const IPageSizes& list, int32 i) {
            VokString entry;
            list.GetPageSizeName(i, entry);
            const bool sameKey = entry.GetText() == name.GetText();
            entry.Translate();
            if (!sameKey && !(entry == translated))
                return false;
            list.GetPageSizeAt(out, i);
            if ((setup->GetWideOrientation() != kFalse) != out.OutputIsWide())
                out = out.Rotated();
            return true;
        });
    }

    void GetPageSizeName(VokString& out, const VokPageSize& size) const override
    {
        out = VokString::Key(kCustomPageSizeKey);
        const VokPageSize swapped = size.Rotated();
        ForEachPresetSize([&](const IPageSizes& list, int32 i) {
            VokPageSize entry;
            list.GetPageSizeAt(entry, i);
            if (!(entry == size) && !(entry == swapped))
                return false;
            list.GetPageSizeName(i, out);
            return true;
        });
    }

    void GetDefaultLayoutName(VokString& out, const VokPageSize& size) const override
    {
        VokString name;
        GetPageSizeName(name, size);
        name.Translate();
        if (name.IsEmpty())
            name = Translated(kDefaultLayoutNameKey);
        const bool tall = DesignIsTall(size);
        out = FilledPattern(tall ? kVerticalLayoutPattern : kHorizontalLayoutPattern, name.GetText());

        bool16 horizontal = kFalse;
        bool16 vertical = kFalse;
        ParseLayoutName(name, &horizontal, &vertical, nullptr);
        if (tall ? vertical : horizontal)
            out = name;
    }

    void ParseLayoutName(const VokString& name, bool16* isHorizontal, bool16* isVertical,
        VokString* otherOrientationName) const override
    {
        if (isHorizontal)
            *isHorizontal = kFalse;
        if (isVertical)
            *isVertical = kFalse;
        struct Orientation {
            const char* pattern;
            const char* otherPattern;
            bool16* flag;
        };
        const Orientation orientations[] = {
            {kHorizontalLayoutPattern, kVerticalLayoutPattern, isHorizontal},
            {kVerticalLayoutPattern, kHorizontalLayoutPattern, isVertical},
        };
        for (const Orientation& o : orientations) {
            std::string base;
            if (!ShapeOf(o.pattern).Match(name.GetText(), base))
                continue;
            if (o.flag)
                *o.flag = kTrue;
            if (otherOrientationName)
                *otherOrientationName = FilledPattern(o.otherPattern, base);
            return;
        }
    }

    int32 ComputeBindingLocation(const ISpread* spread) const override
    {
        IDataBase* db = ::GetDataBase(spread);
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
        InterfacePtr<IPageSetupPrefs> setup(document ? document->GetWorkspaceRef() : UIDRef());
        if (!spread || !setup || setup->GetPagesPerSpread() == 1)
            return 0;
        const int32 binding = setup->GetBinding();
        const int32 wanted = binding == kLeftToRightBinding ? kRightPage : kLeftPage;
        InterfacePtr<IPageList> pages = PageListOf(db);
        const int32 count = spread->CountPages();
        for (int32 i = 0; pages && i < count; ++i) {
            const int32 side = pages->GetPageSide(spread->GetPageUIDAt(i));
            if (side == wanted)
                return i;
            if (side != kUnsidedPage)
                continue;
            if (const std::optional<int32> found = BindingFromBounds(*spread, i, binding))
                return *found;
        }
        return count;
    }

    void CollectPageSizes(const UIDList& pages, std::vector<VokPageSize>& out) const override
    {
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
        InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
        if (!bounds || !transforms || !lists)
            return;
        using Pairs = std::vector<std::pair<VokReal, VokReal>>;
        Pairs dimensions;
        bounds->GetItemDimensions(pages, dimensions, Transform::InnerCoordinates(),
            Transform::InnerCoordinates(), Geometry::BoundsKind::kPath);
        Pairs scales;
        transforms->GetItemScales(pages, scales, Transform::ParentCoordinates());

        const std::size_t first = out.size();
        for (std::size_t i = 0; i < dimensions.size() && i < scales.size(); ++i)
            out.emplace_back(dimensions[i].first, dimensions[i].second, scales[i].first, scales[i].second);

        // A page that stands for the object it is placed with takes that object's scales.
        for (int32 i = 0; i < pages.Length() && first + std::size_t(i) < out.size(); ++i) {
            const UIDList targets
                = lists->FilterTargets(UIDList(pages.GetRef(i)), IPageItemListUtils::kSpreadsWithAllPages);
            if (targets.IsEmpty())
                continue;
            Pairs targetScales;
            transforms->GetItemScales(targets, targetScales, Transform::ParentCoordinates());
            VokPageSize& size = out[first + std::size_t(i)];
            size = VokPageSize(size.width, size.height, targetScales[0].first, targetScales[0].second);
        }
    }

    void GetCurrentSpreadRef(UIDRef& out, const IVokUnknown* document) const override
    {
        out = kInvalidUIDRef;
        IDataBase* db = ::GetDataBase(document);
        if (!document || !db)
            return;
        InterfacePtr<IPersistUIDData> current(document, IID_ICURRENTSPREAD);
        InterfacePtr<ISpreadList> spreads(document, ISpreadList::kIID);
        InterfacePtr<IDocMasterSpreads> masters(document, IDocMasterSpreads::kIID);
        const UID stored = current ? current->GetUID() : kInvalidUID;

        UID found = kInvalidUID;
        if (stored != kInvalidUID && db->IsValidUID(stored)) {
            if ((spreads && spreads->FindSpreadIndex(stored) >= 0)
                || (masters && masters->FindMasterSpreadIndex(stored) >= 0))
                found = stored;
        }
        if (found == kInvalidUID && spreads)
            found = spreads->GetSpreadUIDAt(0);
        if (found != kInvalidUID)
            out = UIDRef(db, found);
    }
};

REGISTER_IMPLEMENTATION(SpreadUtils, kSpreadUtilsImpl);
