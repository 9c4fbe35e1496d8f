#include "module/commands/SetPageSizeCmd.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/layoutadapt/LayoutRules.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

/// Where an item sits against the page (or the pages) it was recorded with: the offset of its
/// centre from the nearest point of the page, and that point's place on the page.
struct ItemOffset {
    VokPoint offset;
    VokPoint fraction;
};

/// Spread -> (page, or the spread itself for items beside every page) -> items.
using PlacementMap = std::map<UID, std::map<UID, UIDList>>;
using OffsetMap = std::map<UID, ItemOffset>;

VokRect ItemBounds(const UIDRef& item)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
                 : kZeroRect;
}

VokMatrix InnerToSpread(IDataBase* db, UID uid)
{
    InterfacePtr<ITransform> transform(db, uid);
    return transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
}

// The point of the rectangle r, mapped by m, nearest to p. Pages are mapped by translations,
// scales and rotations, under which the nearest point is found in the page's own coordinates.
VokPoint ClosestParallelogram(const VokRect& r, const VokMatrix& m, const VokPoint& p)
{
    if (!m.IsInvertible())
        return m.Transform(VokPoint{r.left, r.top});
    const VokPoint inner = m.Inverse().Transform(p);
    return m.Transform(VokPoint{std::clamp(inner.x, r.left, r.right), std::clamp(inner.y, r.top, r.bottom)});
}

void RecordAgainst(
    IDataBase* db, const UIDList& items, const VokRect& r, const VokMatrix& m, OffsetMap& offsets)
{
    for (UID item : items) {
        const VokPoint c = ItemBounds(UIDRef(db, item)).Center();
        const VokPoint p = ClosestParallelogram(r, m, c);
        const VokPoint inner = m.IsInvertible() ? m.Inverse().Transform(p) : VokPoint{r.left, r.top};
        offsets[item] = {{c.x - p.x, c.y - p.y}, GetRelativePointInRect(r, inner)};
    }
}

// Whether the page's layout rule will lay its items out for the new size: such items are the
// rule's to move, and putting them back against the page as well would move them twice.
bool RuleLaysOut(IDataBase* db, UID page)
{
    InterfacePtr<ILayoutObject> layout(db, page);
    if (!layout)
        return false;
    // A page that follows its master page is laid out by that master page's rule.
    const int32 policy = EffectiveLayoutPolicy(UIDRef(db, page), false);
    if (policy == ILayoutObject::kLayoutPolicyOff || policy == ILayoutObject::kLayoutPolicyFollowMaster)
        return false;
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IWorkspaceModeData> mode(document ? document->GetWorkspaceRef() : UIDRef());
    return !(mode && mode->IsModeOn());
}

// Records the items of a spread that has some item off its pages: each item that a page
// (grown over the pasteboard above and below it) holds against that page, unless the page's
// layout rule lays it out, the rest against the union of the pages.
void RecordPageItemPositions(const ISpread& spread, PlacementMap& placements, OffsetMap& offsets)
{
    IDataBase* db = GetDataBase(&spread);
    const UID spreadUID = GetUIDRef(&spread).GetUID();
    const int32 n = spread.CountPages();
    UIDList offPages = std::move(ItemsPerPage(spread, kFalse, n, kFalse).back());
    if (offPages.IsEmpty())
        return;

    std::vector<UIDList> perPage = ItemsPerPage(spread, kFalse, n, kTrue);
    for (int32 i = 0; i < n; ++i) {
        UIDList& onPage = perPage[std::size_t(i)];
        for (UID item : onPage)
            offPages.Remove(offPages.Location(item));
        const UID page = spread.GetPageUIDAt(i);
        if (onPage.IsEmpty() || RuleLaysOut(db, page))
            continue;
        InterfacePtr<IGeometry> geometry(db, page);
        const VokRect r = geometry ? geometry->GetPathBoundingBox() : kZeroRect;
        RecordAgainst(db, onPage, r, InnerToSpread(db, page), offsets);
        placements[spreadUID].emplace(page, onPage);
    }
    if (offPages.IsEmpty())
        return;
    RecordAgainst(
        db, offPages, spread.GetAllPagesBounds(Transform::SpreadCoordinates()), VokMatrix{}, offsets);
    placements[spreadUID].emplace(spreadUID, offPages);
}

// Moves the item by delta in spread coordinates; a locked item stays where it is.
ErrorCode MoveItemBy(const UIDRef& item, const VokPoint& delta)
{
    return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(item));
        if (auto* options = CmdUtils::DataOf<ITransformCmdOptionsData>(&cmd))
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
        if (auto* data = CmdUtils::DataOf<ITransformMatrixData>(&cmd))
            data->SetTransform(Transform::SpreadCoordinates(), {}, MakeTranslationTransformParam(delta), 0);
    });
}

// Puts the recorded items back at their places against their (resized) pages. The first
// move that fails ends the restoring.
void RestorePageItemPositions(IDataBase* db, const PlacementMap& placements, const OffsetMap& offsets)
{
    for (const auto& [spreadUID, keys] : placements) {
        InterfacePtr<ISpread> spread(db, spreadUID);
        for (const auto& [key, items] : keys) {
            VokRect r;
            VokMatrix m;
            if (key == spreadUID) {
                r = spread ? spread->GetAllPagesBounds(Transform::SpreadCoordinates()) : kZeroRect;
            } else {
                InterfacePtr<IGeometry> geometry(db, key);
                r = geometry ? geometry->GetPathBoundingBox() : kZeroRect;
                m = InnerToSpread(db, key);
            }
            for (UID item : items) {
                const auto found = offsets.find(item);
                if (found == offsets.end())
                    continue;
                const ItemOffset& o = found->second;
                const VokPoint onPage = m.Transform(
                    VokPoint{r.left + o.fraction.x * r.Width(), r.top + o.fraction.y * r.Height()});
                const VokPoint target{onPage.x + o.offset.x, onPage.y + o.offset.y};
                const VokPoint current = ItemBounds(UIDRef(db, item)).Center();
                const VokPoint delta{target.x - current.x, target.y - current.y};
                if (std::abs(delta.x) < kRealTolerance && std::abs(delta.y) < kRealTolerance)
                    continue;
                const ErrorCode moved = MoveItemBy(UIDRef(db, item), delta);
                // A locked item keeps its place; the items after it still go back to theirs.
                if (moved == kLockedItemsOnlyError) {
                    ErrorUtils::VokSetGlobalErrorCode(kNoError);
                    continue;
                }
                if (moved != kNoError)
                    return;
            }
        }
    }
}

bool MarginsFit(IDataBase* db, UID page, const VokPageSize& size)
{
    InterfacePtr<IMargins> margins(db, page);
    if (!margins)
        return true;
    VokRect m;
    margins->GetMarginRectForSide(&m, kTrue);
    return m.left + m.right <= size.OutputWidth() + kRealTolerance
        && m.top + m.bottom <= size.OutputHeight() + kRealTolerance;
}

} // namespace

/// Gives every page of the document's old page size the new size, about the origin of its
/// spread, keeps the items beside the pages at their places against the pages, and stores the
/// size in the document's page set-up. A size outside the host's limits, or one that a page's
/// margins would not fit in, is refused with kCantSetPageSizeError and changes nothing.
class SetPageSizeCmd final : public Command {
public:
    explicit SetPageSizeCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IDocSetupCmdData> data(this, IDocSetupCmdData::kIID);
        if (!data || !data->GetTarget() || !data->GetPageSize())
            return;
        IDataBase* db = data->GetTarget()->GetDataBase();
        InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
        if (!document)
            return;
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        InterfacePtr<IDocMasterSpreads> masters(document, IDocMasterSpreads::kIID);
        InterfacePtr<ISpreadList> spreads(document, ISpreadList::kIID);
        InterfacePtr<IDocumentItemNotifier> notifier(document, IDocumentItemNotifier::kIID);
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        if (!setup || !bounds)
            return;

        if (!CanSetPageSize(data.get())) {
            RefuseSize(*data);
            return;
        }

        const int32 masterCount = masters ? masters->CountMasterSpreads() : 0;
        const int32 spreadCount = spreads ? spreads->CountSpreads() : 0;
        PlacementMap placements;
        OffsetMap offsets;
        for (int32 i = 0; i < masterCount; ++i)
            if (InterfacePtr<ISpread> spread(db, masters->GetMasterSpreadUIDAt(i)); spread)
                RecordPageItemPositions(*spread, placements, offsets);
        for (int32 i = 0; i < spreadCount; ++i)
            if (InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i)); spread)
                RecordPageItemPositions(*spread, placements, offsets);

        const VokPageSize newSize = *data->GetPageSize();
        const VokPageSize oldSize = setup->GetPageSize();
        // The listeners of each page take its place and its items before any page changes: the
        // pages grow about their spread's origin, so one may grow over the next before that one
        // has been resized, and the next one's items would then be taken for the first one's.
        if (notifier) {
            for (int32 i = 0; i < masterCount; ++i)
                NotePagesOfSize(db, masters->GetMasterSpreadUIDAt(i), oldSize, *notifier);
            for (int32 i = 0; i < spreadCount; ++i)
                NotePagesOfSize(db, spreads->GetSpreadUIDAt(i), oldSize, *notifier);
        }
        for (int32 i = masterCount - 1; i >= 0; --i)
            if (!ResizePages(db, masters->GetMasterSpreadUIDAt(i), oldSize, newSize, *bounds, notifier.get()))
                return;
        for (int32 i = 0; i < spreadCount; ++i) {
            const UID spread = spreads->GetSpreadUIDAt(i);
            if (!ResizePages(db, spread, oldSize, newSize, *bounds, notifier.get()))
                return;
            if (const ErrorCode error
                = TakePixelScale(db, spread, data->GetHorizontalPixelScale(), data->GetVerticalPixelScale());
                error != kNoError) {
                ErrorUtils::VokSetGlobalErrorCode(error);
                return;
            }
        }

        setup->SetWideOrientation(newSize.OutputIsWide());
        setup->SetPageSize(newSize);
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;
        RestorePageItemPositions(db, placements, offsets);
    }

    void DoNotify() override
    {
        InterfacePtr<IDocSetupCmdData> data(this, IDocSetupCmdData::kIID);
        IDataBase* db = data && data->GetTarget() ? data->GetTarget()->GetDataBase() : nullptr;
        InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
        if (!document)
            return;
        if (InterfacePtr<ISubject> subject(document, ISubject::kIID); subject)
            subject->Change(kSetPageSizeCmdBoss, IGeometry::kIID, this);
        if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
            utils->AnnounceDatabaseChange(db, kSetPageSizeCmdBoss, kPageSizeBroadcastProtocol, this, nullptr);
        InterfacePtr<ISubject> workspace(document->GetWorkspaceRef(), ISubject::kIID);
        if (workspace)
            workspace->ModelChange(kPageSizeZeroPointChange, IZeroPointPrefs::kIID, this, nullptr);
    }

    VokString CreateName() override { return VokString("Set Page Size"); }

    void SetUpTarget() override
    {
        InterfacePtr<IDocSetupCmdData> data(this, IDocSetupCmdData::kIID);
        if (data && data->GetTarget())
            SetTarget(*data->GetTarget());
    }

    /// Whether the size lies within the host's page limits (sizes that are not finite do not)
    /// and every page's and master page's margins fit in it.
    virtual bool16 CanSetPageSize(const IDocSetupCmdData* data) const
    {
        const VokPageSize* size = data ? data->GetPageSize() : nullptr;
        if (!size || !data->GetTarget() || !WithinLimits(*size))
            return kFalse;
        return PageWhoseMarginsDoNotFit(*data, *size) ? kFalse : kTrue;
    }

private:
    // Says why the size was refused: it lies outside the host's limits, or the margins of a
    // page would not fit in it.
    static void RefuseSize(const IDocSetupCmdData& data)
    {
        const VokPageSize& size = *data.GetPageSize();
        if (WithinLimits(size))
            if (std::optional<std::vector<std::string>> params = PageWhoseMarginsDoNotFit(data, size)) {
                const VokString message = VokString::Key("CantFitPageMarginsError");
                ErrorUtils::VokSetGlobalErrorCode(kCantSetPageSizeError, &message, &*params);
                return;
            }
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
        const VokString message = VokString::Key("CantSetPageSizeError");
        const std::vector<std::string> params{WholeNumber(limits ? limits->GetMinPageWidth() : 0),
            WholeNumber(limits ? limits->GetMaxPageWidth() : 0)};
        ErrorUtils::VokSetGlobalErrorCode(kCantSetPageSizeError, &message, &params);
    }

    /// Whether the size lies within the host's page limits; sizes that are not finite do not.
    static bool WithinLimits(const VokPageSize& size)
    {
        InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
        const VokReal w = size.OutputWidth();
        const VokReal h = size.OutputHeight();
        return limits && std::isfinite(w) && std::isfinite(h)
            && limits->GetMinPageWidth() - kRealTolerance <= w
            && w <= limits->GetMaxPageWidth() + kRealTolerance
            && limits->GetMinPageHeight() - kRealTolerance <= h
            && h <= limits->GetMaxPageHeight() + kRealTolerance;
    }

    // The first page (then master page) whose margins the size cannot hold: which page it is,
    // the room its margins take across and down, and the size.
    static std::optional<std::vector<std::string>> PageWhoseMarginsDoNotFit(
        const IDocSetupCmdData& data, const VokPageSize& size)
    {
        IDataBase* db = data.GetTarget()->GetDataBase();
        auto describe = [&](UID page, std::string which) {
            InterfacePtr<IMargins> margins(db, page);
            VokRect m;
            margins->GetMarginRectForSide(&m, kTrue);
            return std::vector<std::string>{std::move(which), WholeNumber(m.left + m.right),
                WholeNumber(m.top + m.bottom), WholeNumber(size.OutputWidth()),
                WholeNumber(size.OutputHeight())};
        };
        if (InterfacePtr<IPageList> pages(db, db->GetRootUID()); pages)
            for (int32 i = 0; i < pages->CountPages(); ++i)
                if (!MarginsFit(db, pages->GetPageUIDAt(i), size))
                    return describe(pages->GetPageUIDAt(i), "page " + std::to_string(i + 1));
        if (InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID()); masters)
            for (int32 i = 0; i < masters->CountMasterSpreads(); ++i) {
                InterfacePtr<ISpread> master(db, masters->GetMasterSpreadUIDAt(i));
                for (int32 p = 0; master && p < master->CountPages(); ++p)
                    if (!MarginsFit(db, master->GetPageUIDAt(p), size))
                        return describe(master->GetPageUIDAt(p),
                            "page " + std::to_string(p + 1) + " of master " + std::to_string(i + 1));
            }
        return std::nullopt;
    }

    static std::string WholeNumber(VokReal v) { return std::to_string(int64(std::llround(v))); }

    static bool HasSize(const IGeometry& page, const VokPageSize& size)
    {
        const VokRect r = page.GetPathBoundingBox();
        return std::abs(r.Width() - size.OutputWidth()) < kRealTolerance
            && std::abs(r.Height() - size.OutputHeight()) < kRealTolerance;
    }

    // Announces each page of the spread that has the size as resized.
    static void NotePagesOfSize(
        IDataBase* db, UID spreadUID, const VokPageSize& size, IDocumentItemNotifier& notifier)
    {
        InterfacePtr<ISpread> spread(db, spreadUID);
        for (int32 i = 0; spread && i < spread->CountPages(); ++i)
            if (InterfacePtr<IGeometry> geometry(db, spread->GetPageUIDAt(i));
                geometry && HasSize(*geometry, size))
                notifier.NoteResized(UIDRef(db, spread->GetPageUIDAt(i)));
    }

    // Resizes each page of the spread that has the old size to the new one, the origin of
    // the spread staying where it is. False when a resize failed: the command then stops.
    static bool ResizePages(IDataBase* db, UID spreadUID, const VokPageSize& oldSize,
        const VokPageSize& newSize, const IItemBoundsUtils& bounds, IDocumentItemNotifier* notifier)
    {
        InterfacePtr<ISpread> spread(db, spreadUID);
        if (!spread)
            return true;
        for (int32 i = 0; i < spread->CountPages(); ++i) {
            const UID page = spread->GetPageUIDAt(i);
            InterfacePtr<IGeometry> geometry(db, page);
            if (!geometry)
                continue;
            if (!HasSize(*geometry, oldSize))
                continue;
            const VokMatrix toSpread = InnerToSpread(db, page);
            Transform::TransformOrigin origin;
            origin.kind = Transform::TransformOrigin::kPointInSpace;
            origin.space = Transform::InnerCoordinates();
            origin.point
                = toSpread.IsInvertible() ? toSpread.Inverse().Transform(VokPoint{0, 0}) : VokPoint{};
            ItemResizeRecord record;
            record.kind = ItemResizeRecord::kSetSize;
            record.width = newSize.OutputWidth();
            record.height = newSize.OutputHeight();
            record.space = Transform::InnerCoordinates();
            if (bounds.ResizeItems(UIDList(db, {page}), Transform::InnerCoordinates(),
                    Geometry::BoundsKind::kPath, origin, record)
                != kNoError)
                return false;
            if (notifier)
                notifier->NoteResized(UIDRef(db, page));
        }
        return true;
    }

    // The spread is scaled by the document's pixel scale about its origin, on top of the scale
    // it has: a spread scaled on its own (as a page's resolution sets it) keeps that scale.
    // A pixel scale of one leaves it as it is.
    static ErrorCode TakePixelScale(IDataBase* db, UID spreadUID, VokReal h, VokReal v)
    {
        if (!std::isfinite(h) || !std::isfinite(v) || h <= 0 || v <= 0
            || (RealEqual(h, 1) && RealEqual(v, 1)))
            return kNoError;
        InterfacePtr<IPageTransformUtils> utils = QueryUtils<IPageTransformUtils>();
        if (!utils)
            return kNoError;
        Transform::TransformOrigin origin;
        origin.space = Transform::InnerCoordinates();
        return utils->TransformItems(
            UIDList(db, {spreadUID}), Transform::PasteboardCoordinates(), origin, h, v);
    }
};

REGISTER_IMPLEMENTATION(SetPageSizeCmd, kSetPageSizeCmdImpl);
