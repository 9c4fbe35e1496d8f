#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IMovePageOptionData.h"
#include "host/db/IDataBase.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/locale/WLocaleSetting.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IShuffleGateUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/shuffle/ShufflePlan.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool16 IsGateSet()
{
    InterfacePtr<IShuffleGateUtils> gate = QueryUtils<IShuffleGateUtils>();
    return gate && gate->IsGateSet();
}

/// While the gate is set only documents that enable the feature, under locales that offer
/// it, are redistributed.
bool MayShuffle(IDataBase* db)
{
    if (!IsGateSet())
        return true;
    const uint8 variant = WLocaleSetting::GetLocale().variant;
    if (variant != kVariantNone && variant != kVariantWithoutMediaSizes)
        return false;
    InterfacePtr<IDocFeatureGateData> feature(db, db->GetRootUID());
    return feature && feature->IsEnabled();
}

InterfacePtr<ISpread> SpreadAt(const ISpreadList* spreads, int32 index)
{
    InterfacePtr<IGeometry> geometry(spreads->QuerySpreadAt(index));
    return InterfacePtr<ISpread>(geometry.get(), ISpread::kIID);
}

/// Lays each page's master page over it centre on centre.
void CentreMasterOverlays(const ISpread* spread)
{
    IDataBase* db = GetDataBase(spread);
    for (UID uid : PageUIDsOf(*spread)) {
        if (uid == kInvalidUID)
            continue;
        InterfacePtr<IGeometry> page(db, uid);
        InterfacePtr<IPageMasterInfo> master(page.get(), IPageMasterInfo::kIID);
        if (!master || master->GetMasterSpreadUID() == kInvalidUID)
            continue;
        InterfacePtr<ISpread> masterSpread(db, master->GetMasterSpreadUID());
        InterfacePtr<IGeometry> masterPage(
            masterSpread ? masterSpread->QueryPageAt(master->GetMasterPageIndex(kInvalidUID)) : nullptr);
        if (!masterPage)
            continue;
        const VokPoint pageCentre = page->GetPathBoundingBox().Center();
        const VokPoint masterCentre = masterPage->GetPathBoundingBox().Center();
        master->SetMasterOverlayMatrix(VokMatrix::Translation(masterCentre.x, masterCentre.y).Inverse()
            * VokMatrix::Translation(pageCentre.x, pageCentre.y));
    }
}

/// The scale of the spread each page lay on, by page: one sorted list, where a tree took a node
/// for every page.
using PageScaleList = std::vector<std::pair<UID, VokReal>>;

} // namespace

/// Redistributes the pages of a document over its spreads, from a start spread to the end:
/// single pages, facing pairs, or spreads kept as they are.
class ShufflePagesCmd final : public Command {
public:
    explicit ShufflePagesCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        const UIDRef* start = Data<IShuffleCmdData>().GetStartSpread();
        IDataBase* db = start->GetDataBase();
        SetTarget(db ? UIDRef(db, db->GetRootUID()) : UIDRef());
    }

    void Execute() override
    {
        const IShuffleCmdData& data = Data<IShuffleCmdData>();
        IDataBase* db = data.GetStartSpread()->GetDataBase();
        if (!db || !MayShuffle(db))
            return;
        const bool16 planned
            = PlanPageShuffle(*data.GetStartSpread(), *data.GetEndSpread(), data.GetPagesPerSpread(), fPlan);

        InterfacePtr<IPageList> pageList(fPlan.document, IPageList::kIID);
        if (pageList)
            pageList->InvalidatePagesFrom(fPlan.startIndex);
        if (!planned)
            return;

        // Where setting a spine recentres the spread, each spread of the range is recentred
        // once, by its own location below, and the moves leave their spreads where they are.
        InterfacePtr<IBoolData> recentre(fPlan.document, kRecentreSpreadsDataIID);
        fMovesRecentre = !recentre || !recentre->Get();

        InterfacePtr<ISpreadList> spreads(fPlan.document, ISpreadList::kIID);
        const PageScaleList scales = PageScales(spreads.get());
        int32 index = fPlan.startIndex;
        for (const SpreadPlacement& placement : fPlan.placements) {
            if (!Apply(spreads.get(), index, placement))
                return;
            ++index;
        }
        RestoreScales(spreads.get(), scales);
    }

    void DoNotify() override
    {
        if (IsGateSet() || !fPlan.document.GetDataBase())
            return;
        InterfacePtr<ISubject> subject(fPlan.document, ISubject::kIID);
        InterfacePtr<ISpreadList> spreads(fPlan.document, ISpreadList::kIID);
        if (!subject || !spreads)
            return;
        int32 end = spreads->CountSpreads();
        if (fPlan.follower != kInvalidUID) {
            const int32 follower = spreads->FindSpreadIndex(fPlan.follower);
            if (follower >= 0)
                end = follower;
        }
        ListLazyNotificationData<UID> changed;
        for (int32 i = fPlan.startIndex; i < end; ++i) {
            const UID spread = spreads->GetSpreadUIDAt(i);
            changed.ItemChanged(spread);
            if (InterfacePtr<ISpreadChangeHook> hook(fPlan.document.GetDataBase(), spread); hook)
                hook->SpreadChanged();
        }
        subject->ModelChange(kShufflePagesCmdBoss, ISpreadList::kIID, this, &changed);
    }

    VokString CreateName() override { return VokString::Key("Shuffle Pages"); }

private:
    /// Gives the spread at index its planned pages, binding location and master overlays.
    /// False when a sub-command failed; its error stays set.
    bool Apply(const ISpreadList* spreads, int32 index, const SpreadPlacement& placement)
    {
        InterfacePtr<ISpread> spread = SpreadAt(spreads, index);
        if (!spread)
            return false;
        const UIDRef spreadRef = GetUIDRef(spread.get());
        IDataBase* db = spreadRef.GetDataBase();
        int32 have = spread->CountPages();
        const int32 want = placement.pageCount;
        if (want < have) {
            // The surplus goes to the front of the next spread when it takes them, else onto
            // a new spread after this one, keeping its order.
            UIDRef target;
            if (have - want <= fPlan.pagesPerSpread && index + 1 < spreads->CountSpreads()) {
                const UID next = spreads->GetSpreadUIDAt(index + 1);
                InterfacePtr<IIslandSpreadData> island(db, next);
                if (!island || !island->Get())
                    target = UIDRef(db, next);
            }
            if (!target.GetDataBase() && !NewSpreadAfter(index, target))
                return false;
            while (have > want) {
                --have;
                if (!MovePage(UIDRef(db, spread->GetPageUIDAt(have)), spreadRef, target, 0))
                    return false;
            }
        }
        while (have < want) {
            // The pages the spread lacks come from the front of the one after it; a spread so
            // emptied is deleted and the next slides into its place.
            if (index + 1 >= spreads->CountSpreads())
                break;
            InterfacePtr<ISpread> next = SpreadAt(spreads, index + 1);
            if (!next || next->CountPages() == 0)
                break;
            if (!MovePage(UIDRef(db, next->GetPageUIDAt(0)), GetUIDRef(next.get()), spreadRef, -1))
                return false;
            ++have;
        }

        // A spread that kept its pages and stands as planned already takes no command.
        if (!fChanged.contains(spreadRef.GetUID())
            && StandsAsBound(*spread, placement.bindingLocation, !fMovesRecentre)) {
            CentreMasterOverlays(spread.get());
            return true;
        }
        const ErrorCode bound = RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(placement.bindingLocation);
            cmd.SetItemList(UIDList(spreadRef));
        });
        if (!Succeeded(bound))
            return false;
        CentreMasterOverlays(spread.get());
        return true;
    }

    /// The scale of the spread each page of the range lies on, ordered by page.
    PageScaleList PageScales(const ISpreadList* spreads) const
    {
        PageScaleList out;
        InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
        for (int32 i = std::max(fPlan.startIndex, 0); transforms && i < spreads->CountSpreads(); ++i) {
            InterfacePtr<ISpread> spread = SpreadAt(spreads, i);
            if (const VokReal scale = ScaleOf(*transforms, spread.get()); spread && scale > 0)
                for (UID page : PageUIDsOf(*spread))
                    out.emplace_back(page, scale);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return out;
    }

    /// Pages pair only with pages that show at their size, but a page moved into another spread
    /// takes that spread's scale: each spread of the range takes again the scale its first page
    /// had, so that no page changes the size it shows at.
    void RestoreScales(const ISpreadList* spreads, const PageScaleList& scales) const
    {
        InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
        for (int32 i = std::max(fPlan.startIndex, 0); transforms && i < spreads->CountSpreads(); ++i) {
            InterfacePtr<ISpread> spread = SpreadAt(spreads, i);
            if (!spread || spread->CountPages() == 0)
                continue;
            const UID first = spread->GetPageUIDAt(0);
            const auto was = std::lower_bound(scales.begin(), scales.end(), first,
                [](const std::pair<UID, VokReal>& entry, UID page) { return entry.first < page; });
            const VokReal now = ScaleOf(*transforms, spread.get());
            if (was == scales.end() || was->first != first || !(now > 0) || RealEqual(was->second, now))
                continue;
            const VokReal factor = was->second / now;
            Transform::TransformOrigin origin;
            origin.space = Transform::PasteboardCoordinates();
            if (!Succeeded(transforms->TransformItems(UIDList(GetUIDRef(spread.get())),
                    Transform::PasteboardCoordinates(), origin, factor, factor)))
                return;
        }
    }

    static VokReal ScaleOf(IPageTransformUtils& transforms, const ISpread* spread)
    {
        if (!spread)
            return 0;
        std::vector<std::pair<VokReal, VokReal>> scales;
        transforms.GetItemScales(UIDList(GetUIDRef(spread)), scales, Transform::PasteboardCoordinates());
        return scales.empty() ? 0 : scales.front().first;
    }

    /// Makes one empty spread at index + 1 through the new-spread command.
    bool NewSpreadAfter(int32 index, UIDRef& made)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        if (!cmd) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return false;
        }
        CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(
            fPlan.document, 1, index + 1, 0, 0, nullptr, nullptr, nullptr, kVokPageSizeNeighbor);
        if (!Succeeded(CmdUtils::ProcessCommand(cmd.get())))
            return false;
        const UIDList& spreads = cmd->GetItemList();
        if (spreads.IsEmpty()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return false;
        }
        made = spreads.GetRef(0);
        return true;
    }

    /// Moves one page of source to position in target (-1: the end) without redistributing
    /// again and without the spread limit, which the plan keeps.
    bool MovePage(const UIDRef& page, const UIDRef& source, const UIDRef& target, int32 position)
    {
        fChanged.insert(source.GetUID());
        fChanged.insert(target.GetUID());
        if (!fMovesRecentre) {
            // The page-move command adds to the private move only what the plan has settled:
            // the binding side of a move that sets locations, a limit no planned spread passes,
            // and the structure signal, which nothing takes. It names the end by its index.
            InterfacePtr<ISpread> into(target);
            const int32 count = into ? into->CountPages() : 0;
            const int32 at = position < 0 || position > count ? count : position;
            return Succeeded(RunCommand(kPrivateMovePageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IMovePageData>(&cmd)->Set(target, at, kFalse, -1);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                CmdUtils::DataOf<IBoolData>(&cmd, kMovePageRecentresDataIID)->Set(kFalse);
                cmd.SetItemList(UIDList(page));
            }));
        }
        return Succeeded(RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IMovePageData>(&cmd)->Set(target, position, kFalse, -1);
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
            CmdUtils::DataOf<IMovePageOptionData>(&cmd)->Set(kMovePageLimitIslandsOnly);
            CmdUtils::DataOf<IBoolData>(&cmd, kMovePageRecentresDataIID)->Set(kTrue);
            cmd.SetItemList(UIDList(page));
        }));
    }

    /// True when the command succeeded and left no error; otherwise the error stays set.
    static bool Succeeded(ErrorCode err)
    {
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return false;
        if (err != kNoError) {
            ErrorUtils::VokSetGlobalErrorCode(err);
            return false;
        }
        return true;
    }

    ShufflePlan fPlan;
    bool16 fMovesRecentre = kTrue;
    /// The spreads a page left or entered.
    std::unordered_set<UID> fChanged;
};

REGISTER_IMPLEMENTATION(ShufflePagesCmd, kShufflePagesCmdImpl);
