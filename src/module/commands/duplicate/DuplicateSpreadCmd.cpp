#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/OffPagePlacement.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/session/ISession.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/ISpreadAttributeUtils.h"
#include "host/utils/ISpreadLinkUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/duplicate/DuplicateSpreadSignal.h"
#include "module/commands/duplicate/DuplicationSteps.h"
#include "module/commands/duplicate/LayerCopying.h"
#include "module/commands/duplicate/MasterItemLinks.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// The spread values a spread has until the host sets its own.
constexpr int32 kDefaultFirstAttribute = 0;
constexpr int32 kDefaultSecondAttribute = 40;
/// The master item links are carried into another document only for a single copy.
constexpr uint32 kSingleCopy = 1;

/// Gives the target the source's placement (when it has one of its own) and restacks the
/// spreads from the first, so that the target takes its place among them again.
ErrorCode CopySpreadTransform(const UIDRef& source, const UIDRef& target)
{
    InterfacePtr<ITransform> transform(source);
    if (!transform)
        return kNoError;
    const VokMatrix m = transform->GetInnerToParentMatrix();
    if (m.IsIdentity())
        return kNoError;
    const ErrorCode set = RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(target.GetDataBase(), {target.GetUID()}));
        CmdUtils::DataOf<ITransformMatrixData>(&cmd)->SetTransform(Transform::ParentCoordinates(), {},
            {Transform::TransformKind::kReplace, m, Transform::kAllParts}, kTransformMovesLockedItems);
    });
    if (set != kNoError)
        return set;
    return RestackSpreads(UIDList(target.GetDataBase(), {target.GetUID()}), 0);
}

void CopySpreadAttributes(const UIDRef& source, const UIDRef& target)
{
    InterfacePtr<ISpreadAttributeUtils> attributes = QueryUtils<ISpreadAttributeUtils>();
    if (!attributes)
        return;
    ClassID cls = kInvalidClass;
    int32 first = kDefaultFirstAttribute;
    int32 second = kDefaultSecondAttribute;
    attributes->GetSpreadAttributes(source, cls, first, second);
    attributes->SetSpreadAttributes(UIDList(target.GetDataBase(), {target.GetUID()}), cls, first, second);
}

/// The copy hides its masters' items where the source hides them.
ErrorCode CopyMasterItemsShown(const UIDRef& source, const UIDRef& target)
{
    InterfacePtr<IBoolData> from(source, IID_ISPREADMASTERFLAGDATA);
    InterfacePtr<IBoolData> to(target, IID_ISPREADMASTERFLAGDATA);
    if (!from || !to || (from->Get() != kFalse) == (to->Get() != kFalse))
        return kNoError;
    return RunCommand(kSetSpreadMasterFlagCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(target.GetDataBase(), {target.GetUID()}));
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(from->Get());
    });
}

int32 BindingOf(IDataBase* db)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    return structure ? structure->GetDocumentBinding(db) : kLeftToRightBinding;
}

/// Whether the spread's pages run from left to right; a spread of one page does.
bool RunsRightward(const ISpread& spread, IDataBase* db)
{
    const int32 n = spread.CountPages();
    return n < 2
        || PageLeftEdge({db, spread.GetPageUIDAt(0)}) <= PageLeftEdge({db, spread.GetPageUIDAt(n - 1)});
}

UID ItemPage(IDataBase* db, UID item)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    InterfacePtr<IHierarchy> node(db, item);
    return structure && node ? structure->GetItemPageUID(node.get(), kTrue) : kInvalidUID;
}

/// The document keeps a map of what was copied into it, and wants it kept.
InterfacePtr<IDuplicatedItemMap> QueryEnabledItemMap(IDataBase* db)
{
    InterfacePtr<IMasterOverrideUtils> overrides = QueryUtils<IMasterOverrideUtils>();
    if (!overrides || !overrides->IsItemMapEnabled(db))
        return {};
    return InterfacePtr<IDuplicatedItemMap>(db, db->GetRootUID());
}

/// Deletes the target's own items, layer by layer, after cutting the links of any master
/// items among them to their overrides.
ErrorCode DeleteTargetItems(const ISpread& spread, const UIDRef& target)
{
    LayerTracker tracker(target);
    DeleteManipulator deleter(&tracker);
    CollectLayerCommands(spread, tracker, deleter);
    InterfacePtr<IMasterOverrideUtils> overrides = QueryUtils<IMasterOverrideUtils>();
    for (const InterfacePtr<ICommand>& cmd : deleter.GetCommands()) {
        const UIDList& items = cmd->GetItemList();
        for (int32 j = items.Length() - 1; overrides && j >= 0; --j)
            overrides->DetachOverrides(target.GetDataBase(), items.At(j), kInvalidUID);
        if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
            return ErrorUtils::VokGetGlobalErrorCode();
    }
    return kNoError;
}

/// Every copy that the processed copy commands made.
UIDList MadeCopies(const LayerCommands& copies)
{
    UIDList made;
    for (const InterfacePtr<ICommand>& cmd : copies)
        made.Append(cmd->GetItemList());
    return made;
}

/// A copy command's copies paired with their sources; empty when they do not pair up.
bool CopiesPairUp(const UIDList& copies, const UIDList& sources)
{
    return !copies.IsEmpty() && copies.Length() == sources.Length();
}

VokRect SpreadBounds(const UIDRef& object)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    return bounds
        ? bounds->GetItemBounds(object, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke)
        : VokRect{};
}

std::vector<VokRect> PageBounds(const ISpread& spread, IDataBase* db)
{
    std::vector<VokRect> pages;
    for (int32 k = 0; k < spread.CountPages(); ++k)
        pages.push_back(SpreadBounds({db, spread.GetPageUIDAt(k)}));
    return pages;
}

/// Moves each copy onto the target page of the index of its source's page, for spreads whose
/// pages run opposite ways. The copy of an item on no page goes with the page its source lies
/// nearest and keeps its distance from it, on the page's outer side when it lay beside it; one
/// whose source cannot be told moves by elsewhere.
ErrorCode MoveCopiesPageByPage(const ISpread& from, const ISpread& to, const UIDRef& target,
    IDataBase* sourceDb, const LayerCommands& copies, const std::vector<UIDList>& sources, VokReal elsewhere)
{
    IDataBase* targetDb = target.GetDataBase();
    const int32 n = from.CountPages();
    const std::vector<VokRect> fromPages = PageBounds(from, sourceDb);
    const std::vector<VokRect> toPages = PageBounds(to, targetDb);
    std::vector<UIDList> perPage(std::size_t(n) + 1, UIDList(targetDb));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const UIDList& made = copies[i]->GetItemList();
        if (i >= sources.size() || !CopiesPairUp(made, sources[i])) {
            perPage[std::size_t(n)].Append(made);
            continue;
        }
        for (int32 j = 0; j < made.Length(); ++j) {
            const UIDRef source(sourceDb, sources[i].At(j));
            const int32 k = from.FindPageIndex(ItemPage(sourceDb, source.GetUID()));
            if (k >= 0 && k < n) {
                perPage[std::size_t(k)].Append(made.At(j));
                continue;
            }
            const VokRect box = SpreadBounds(source);
            const int32 nearest = OffPagePlacement::NearestPage(fromPages, box);
            if (nearest < 0 || std::size_t(nearest) >= toPages.size()) {
                perPage[std::size_t(n)].Append(made.At(j));
                continue;
            }
            const VokRect& was = fromPages[std::size_t(nearest)];
            const VokRect& now = toPages[std::size_t(nearest)];
            const UIDList copy(targetDb, {made.At(j)});
            if (const ErrorCode moved
                = MoveCopiesOnto(target, copy, OffPagePlacement::ShiftAcross(was, now, box));
                moved != kNoError)
                return moved;
            if (const ErrorCode moved = MoveCopiesDown(copy, now.top - was.top); moved != kNoError)
                return moved;
        }
    }
    for (int32 k = 0; k <= n; ++k) {
        const UIDList& group = perPage[std::size_t(k)];
        const VokReal dx = k < n ? toPages[std::size_t(k)].left - fromPages[std::size_t(k)].left : elsewhere;
        const VokReal dy = k < n ? toPages[std::size_t(k)].top - fromPages[std::size_t(k)].top : 0;
        if (const ErrorCode moved = MoveCopiesOnto(target, group, dx); moved != kNoError)
            return moved;
        if (const ErrorCode moved = MoveCopiesDown(group, dy); moved != kNoError)
            return moved;
    }
    return kNoError;
}

} // namespace

/// Copies the items of one spread onto another of as many pages, with what belongs to the
/// spread and its pages (placement, masters, binding location, master item links), then lets
/// the duplicate-spread responders copy the pages' own attributes.
class DuplicateSpreadCmd final : public SequenceCmd {
public:
    explicit DuplicateSpreadCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    void SetUpTarget() override
    {
        IDataBase* db = Data<IDuplicateSpreadCmdData>().GetTarget()->GetDataBase();
        if (db)
            SetTarget({db, db->GetRootUID()});
    }

    VokString CreateName() override { return VokString("kDuplicateSpreadCmd", true); }

    void DoNotify() override
    {
        const UIDRef target = *Data<IDuplicateSpreadCmdData>().GetTarget();
        InterfacePtr<ISubject> subject = QueryDocumentSubject(target.GetDataBase());
        if (!subject)
            return;
        ListLazyNotificationData<UID> added;
        added.ItemAdded(target.GetUID());
        subject->ModelChange(kDuplicateSpreadCmdBoss, ISpreadList::kIID, this, &added);
    }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        const IDuplicateSpreadCmdData& request = Data<IDuplicateSpreadCmdData>();
        const UIDRef source = *request.GetSource();
        const UIDRef target = *request.GetTarget();
        InterfacePtr<ISpread> from = QuerySpreadOf(source);
        InterfacePtr<ISpread> to = QuerySpreadOf(target);
        if (!from || !to) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        IDataBase* sourceDb = source.GetDataBase();
        IDataBase* targetDb = target.GetDataBase();

        if (CopySpreadTransform(source, target) != kNoError)
            return;
        CopySpreadAttributes(source, target);
        if (CopyMasterItemsShown(source, target) != kNoError)
            return;
        DocumentFillingMode filling(targetDb);
        if (from->CountPages() != to->CountPages()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        // In a document bound the other way, whose spreads run the other way, the source's first
        // page lines up with the target's last.
        const bool mirrored = BindingOf(targetDb) != BindingOf(sourceDb)
            && RunsRightward(*from, sourceDb) != RunsRightward(*to, targetDb);
        const UID targetReference = to->GetPageUIDAt(mirrored ? to->CountPages() - 1 : 0);
        const VokReal dx
            = PageLeftEdge({targetDb, targetReference}) - PageLeftEdge({sourceDb, from->GetPageUIDAt(0)});

        DuplicationScope duplication(sourceDb, targetDb);
        InterfacePtr<IDuplicatedItemMap> itemMap = QueryEnabledItemMap(targetDb);
        InterfacePtr<IBoolData> replace(this, IBoolData::kIID);
        if (itemMap && replace && replace->Get() && DeleteTargetItems(*to, target) != kNoError)
            return;

        ItemLinks links{itemMap, itemMap ? *itemMap->GetItemMap() : DuplicatedItemMap{}, {},
            itemMap && *request.GetCount() == kSingleCopy && sourceDb != targetDb};
        links.written = links.working;

        InterfacePtr<IBoolData> pageAreaOnly(this, IID_IPAGEAREAONLYDATA);
        LayerTracker tracker(target);
        DuplicateManipulator copier(&tracker, pageAreaOnly ? pageAreaOnly->Get() : kFalse);
        CollectLayerCommands(*from, tracker, copier);
        const LayerCommands& copies = copier.GetCommands();
        if (!CopyLayers(copier, sourceDb, target, replace && !replace->Get(), links))
            return;

        if (CopySpreadLink(source, target) != kNoError)
            return;
        // Between spreads that run opposite ways each page's copies go onto the page of the
        // same index, as the page's master and margins do.
        const ErrorCode moved = mirrored
            ? MoveCopiesPageByPage(*from, *to, target, sourceDb, copies, copier.GetSourceLists(), dx)
            : MoveCopiesOnto(target, MadeCopies(copies), dx);
        if (moved != kNoError)
            return;
        if (CopyMasters(*from, *to, sourceDb, targetDb) != kNoError)
            return;
        CopyBindingLocation(source, target);

        SendDuplicateSpreadSignal(this, UIDList(sourceDb, {source.GetUID()}),
            UIDList(targetDb, {target.GetUID()}), request.GetFlag());
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;
        filling.End();

        // Now that the masters are in place, the copied overrides are linked to the copies of
        // their master items.
        if (links.transfer)
            LinkCopiedOverrides(copier, sourceDb, target, links);
    }

private:
    /// The target's map of copied master items: as it stood (working) and as this copy leaves
    /// it (written); transfer when the links of the copies are carried over.
    struct ItemLinks {
        InterfacePtr<IDuplicatedItemMap> map;
        DuplicatedItemMap working;
        DuplicatedItemMap written;
        bool transfer = false;
    };

    /// Runs the copy commands, layer by layer, and records each copy in the item map. False
    /// when a copy failed, with the error set.
    static bool CopyLayers(const DuplicateManipulator& copier, IDataBase* sourceDb, const UIDRef& target,
        bool mapOverrides, ItemLinks& links)
    {
        IDataBase* targetDb = target.GetDataBase();
        const LayerCommands& copies = copier.GetCommands();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (CmdUtils::ProcessCommand(copies[i].get()) != kNoError)
                return false;
            const UIDList& made = copies[i]->GetItemList();
            const UIDList& sources = copier.GetSourceLists()[i];
            if (links.transfer && CopiesPairUp(made, sources)) {
                for (int32 j = 0; j < made.Length(); ++j) {
                    const UID newItem = made.At(j);
                    const UID sourceItem = sources.At(j);
                    const UID newPage = ItemPage(targetDb, newItem);
                    const UID sourcePage = ItemPage(sourceDb, sourceItem);
                    ReplaceEarlierCopy(targetDb, sourceItem, newItem, links.working);
                    if (mapOverrides)
                        MapOverridesOnTarget(sourceDb, sourcePage, sourceItem, target, links.working);
                    RecordInItemMap(links.written, {sourcePage, sourceItem}, {newPage, newItem});
                }
            }
            if (links.map)
                links.map->SetItemMap(links.written);
        }
        return true;
    }

    /// Each copy takes its source's master item links, and a copied override is linked to the
    /// copy of its master item.
    static void LinkCopiedOverrides(
        const DuplicateManipulator& copier, IDataBase* sourceDb, const UIDRef& target, ItemLinks& links)
    {
        IDataBase* targetDb = target.GetDataBase();
        const LayerCommands& copies = copier.GetCommands();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const UIDList& made = copies[i]->GetItemList();
            const UIDList& sources = copier.GetSourceLists()[i];
            if (!CopiesPairUp(made, sources))
                continue;
            for (int32 j = 0; j < made.Length(); ++j) {
                const UID newItem = made.At(j);
                const UID sourceItem = sources.At(j);
                if (!targetDb->IsValidUID(newItem))
                    continue;
                const UID newPage = ItemPage(targetDb, newItem);
                InterfacePtr<IMasterItemLink> sourceLink(sourceDb, sourceItem);
                InterfacePtr<IMasterItemLink> newLink(targetDb, newItem);
                if (sourceLink && newLink) {
                    MasterLinkList list;
                    sourceLink->GetLinkList(list);
                    newLink->SetLinkList(list);
                }
                ReplaceEarlierCopy(targetDb, sourceItem, newItem, links.working);
                LinkToCopiedMaster(sourceDb, target, sourceItem, newPage, newItem, links.written);
            }
            links.map->SetItemMap(links.written);
        }
    }

    /// A source linked to an object that this duplication copied is linked to that copy.
    static ErrorCode CopySpreadLink(const UIDRef& source, const UIDRef& target)
    {
        InterfacePtr<ISpreadLinkUtils> links = QueryUtils<ISpreadLinkUtils>();
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        if (!links || !state)
            return kNoError;
        const UIDRef linked = links->GetLinkedObject(source, kFalse);
        if (linked.GetUID() == kInvalidUID)
            return kNoError;
        const UID copy = state->FindCopy(source.GetDataBase(), target.GetDataBase(), linked.GetUID());
        if (copy != kInvalidUID)
            links->SetLinkedObject(target, {target.GetDataBase(), copy});
        return ErrorUtils::VokGetGlobalErrorCode();
    }

    /// Each page shows its source page's master. Into another document a master that cannot
    /// be applied is passed over, unless the request itself was malformed.
    static ErrorCode CopyMasters(
        const ISpread& from, const ISpread& to, IDataBase* sourceDb, IDataBase* targetDb)
    {
        for (int32 i = 0; i < from.CountPages(); ++i) {
            const ErrorCode result
                = CopyPageMaster({sourceDb, from.GetPageUIDAt(i)}, {targetDb, to.GetPageUIDAt(i)});
            if (result == kNoError)
                continue;
            if (sourceDb == targetDb || result == kGenericFailure)
                return result;
            ErrorUtils::VokSetGlobalErrorCode(kNoError);
        }
        return kNoError;
    }
};

REGISTER_IMPLEMENTATION(DuplicateSpreadCmd, kDuplicateSpreadCmdImpl);
