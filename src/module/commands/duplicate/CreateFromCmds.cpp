// Duplicating whole spreads, or single pages, to the end of a document: for each source a new
// empty spread of the same shape, filled by the duplicate-spread or duplicate-page command.
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicationState.h"
#include "host/prefs/Preferences.h"
#include "host/progress/TaskProgressBar.h"
#include "host/session/ISession.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/duplicate/DuplicationSteps.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IDuplicatePageCmdData.h"
#include "module/interfaces/cmddata/IDuplicateSpreadCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

/// Each source advances the progress bar this many steps: making its spread and filling it.
constexpr int32 kStepsPerSource = 2;
constexpr int32 kOneStep = 1;

/// New spreads are appended to the document.
constexpr int32 kAtEnd = -1;
/// The option with which a new spread becomes an island spread.
constexpr uint32 kIslandOption = 1;

/// The shape of a new spread, read from the source.
struct SpreadShape {
    std::vector<VokRect> pageBounds;
    std::vector<VokMatrix> pageTransforms;
    std::optional<std::vector<VokMatrix>> spreadTransforms;
    uint32 option = 0;
    /// The master the new spread's pages get; kInvalidUIDRef for none.
    UIDRef master;
    /// kBindingLocationUnset lets the new spread's layout decide it.
    int32 bindingLocation = kBindingLocationUnset;
};

void AddPageShape(SpreadShape& shape, const UIDRef& page)
{
    InterfacePtr<IGeometry> geometry(page);
    InterfacePtr<ITransform> transform(page);
    VokRect bounds{};
    if (geometry) {
        const Geometry::BoundsKind kind = Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath);
        bounds = kind == Geometry::BoundsKind::kPath ? geometry->GetPathBoundingBox()
                                                     : geometry->GetStrokeBoundingBox();
    }
    shape.pageBounds.push_back(bounds);
    shape.pageTransforms.push_back(transform ? transform->GetInnerToParentMatrix() : VokMatrix{});
}

int32 BindingOf(IDataBase* db)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    return structure ? structure->GetDocumentBinding(db) : kLeftToRightBinding;
}

/// The spread's pages, one by one and in their order. Into a document bound the other way
/// the pages are laid out the other way round about the spread's origin, each keeping its own
/// size, so that they read in that document's direction.
void AddSpreadPages(SpreadShape& shape, const UIDRef& spread, IDataBase* into)
{
    InterfacePtr<ISpread> s = QuerySpreadOf(spread);
    if (!s)
        return;
    const int32 n = s->CountPages();
    const bool mirrored = BindingOf(into) != BindingOf(spread.GetDataBase());
    for (int32 i = 0; i < n; ++i) {
        AddPageShape(shape, {spread.GetDataBase(), s->GetPageUIDAt(i)});
        if (!mirrored)
            continue;
        VokMatrix& m = shape.pageTransforms.back();
        const VokRect placed = m.Transform(shape.pageBounds.back());
        m.tx -= placed.left + placed.right;
    }
}

/// A scaled spread hands its scale on to the new one; any other gives the new spread no scale
/// (rather than that of the spread it follows).
std::vector<VokMatrix> SpreadScaleOf(const UIDRef& spread)
{
    InterfacePtr<ITransform> transform(spread);
    const bool scaled = transform
        && (std::abs(transform->GetItemScaleX() - 1.0) >= kRealTolerance
            || std::abs(transform->GetItemScaleY() - 1.0) >= kRealTolerance);
    return {scaled ? transform->GetInnerToParentMatrix() : VokMatrix{}};
}

bool IsIsland(const UIDRef& spread)
{
    InterfacePtr<IIslandSpreadData> island(spread);
    return island && island->Get();
}

int32 PagesPerSpread(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> setup
        = document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>{};
    return setup ? setup->GetPagesPerSpread() : 0;
}

/// Island spreads stay islands, and so does a spread that goes to a document whose spreads
/// hold another number of pages.
uint32 OptionForSpread(const UIDRef& spread, IDataBase* target)
{
    const bool island = IsIsland(spread) || PagesPerSpread(target) != PagesPerSpread(spread.GetDataBase());
    return island ? kIslandOption : 0;
}

bool IsMasterOfItsDocument(const UIDRef& spread)
{
    InterfacePtr<IDocMasterSpreads> masters(spread.GetDataBase(), spread.GetDataBase()->GetRootUID());
    return masters && masters->FindMasterSpreadIndex(spread.GetUID()) >= 0;
}

/// The binding location of a new one-page spread: the spine beside the page on the side its
/// binding puts it.
int32 BindingLocationForPage(int32 side, int32 binding)
{
    if (side == kUnsidedPage || (binding != kLeftToRightBinding && binding != kRightToLeftBinding))
        return kBindingLocationUnset;
    const bool rightHand = side == kRightPage;
    return (binding == kLeftToRightBinding) == rightHand ? 0 : 1;
}

/// Makes the new spread at the end of target's document, its pages shaped as the shape's,
/// showing its master and with its binding location. Answers it; (nil, kInvalidUID) with the
/// global error set on failure.
UIDRef MakeSpread(const UIDRef& target, const SpreadShape& shape)
{
    InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    if (!create) {
        ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
        return {};
    }
    const int32 pageCount = int32(shape.pageBounds.size());
    CmdUtils::DataOf<INewSpreadCmdData>(create.get())
        ->Set(target, 1, kAtEnd, shape.option, pageCount, &shape.pageBounds, &shape.pageTransforms,
            shape.spreadTransforms ? &*shape.spreadTransforms : nullptr, kVokPageSizeDefine);
    if (auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(create.get()))
        master->Set(shape.master, IApplyMasterCmdData::kApplyMasterOption);
    // The new spread takes its binding location from the command as it is made.
    if (auto* location = CmdUtils::DataOf<ISpreadBindingLocation>(create.get()))
        location->Set(shape.bindingLocation);
    if (CmdUtils::ProcessCommand(create.get()) != kNoError)
        return {};
    return {target.GetDataBase(), create->GetItemList().First()};
}

ErrorCode DuplicateSpread(const UIDRef& source, const UIDRef& target)
{
    return RunCommand(kDuplicateSpreadCmdBoss,
        [&](ICommand& cmd) { CmdUtils::DataOf<IDuplicateSpreadCmdData>(&cmd)->Set(source, target); });
}

/// The frame both create-from commands share: one sequence, the duplication state open, a
/// progress bar, the sources one by one, and the last new spread shown in the caller's view.
class CreateFromCmd : public SequenceCmd {
public:
    explicit CreateFromCmd(Boss* boss)
        : SequenceCmd(boss)
    {
        SetUndoability(UndoMode::kRegular);
    }

    void SetUpTarget() override
    {
        IDataBase* db = Data<IObjectRefData>().GetRef().GetDataBase();
        if (db)
            SetTarget({db, db->GetRootUID()});
    }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        const UIDRef into = Data<IObjectRefData>().GetRef();
        const UIDList sources = GetItemList();
        if (!into.GetDataBase() || !sources.GetDataBase()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        DuplicationScope duplication(sources.GetDataBase(), into.GetDataBase());
        TaskProgressBar progress(VokString(ProgressTitle(), true), kStepsPerSource * sources.Length());

        UIDList made(into.GetDataBase());
        UIDRef last;
        for (int32 i = 0; i < sources.Length(); ++i) {
            const UIDRef spread = CopySource(sources.GetRef(i), into, progress);
            if (spread.GetUID() == kInvalidUID || ErrorUtils::VokGetGlobalErrorCode() != kNoError)
                return;
            made.Append(spread.GetUID());
            last = spread;
        }

        if (IVokUnknown* view = Data<IObjectRefData>().GetObject(); view && last.GetUID() != kInvalidUID) {
            RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(last.GetDataBase(), {last.GetUID()}));
                CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(into, view);
            });
        }
        SetItemList(made);
    }

    void DoNotify() override
    {
        const UIDRef into = Data<IObjectRefData>().GetRef();
        InterfacePtr<ISubject> subject(into);
        if (!subject)
            return;
        ListLazyNotificationData<UID> added;
        const UIDList& made = GetItemList();
        for (int32 i = 0; i < made.Length(); ++i)
            added.ItemAdded(made.At(i));
        subject->ModelChange(kCreateSpreadFromSpreadCmdBoss, ISpreadList::kIID, this, &added);
    }

protected:
    virtual const char* ProgressTitle() const = 0;
    /// Makes and fills the new spread for one source; (nil, kInvalidUID) with the global error
    /// set on failure.
    virtual UIDRef CopySource(const UIDRef& source, const UIDRef& into, TaskProgressBar& progress) = 0;
};

} // namespace

/// Duplicates spreads, items and all, to the end of a document.
class CreateSpreadFromSpreadCmd final : public CreateFromCmd {
public:
    using CreateFromCmd::CreateFromCmd;

    VokString CreateName() override
    {
        return VokString(GetItemList().Length() > 1 ? "kDuplicateSpreadsCmd" : "kDuplicateSpreadCmd", true);
    }

private:
    const char* ProgressTitle() const override { return "DuplicateSpreadsProgress"; }

    UIDRef CopySource(const UIDRef& source, const UIDRef& into, TaskProgressBar& progress) override
    {
        progress.DoTask({}, kOneStep);
        SpreadShape shape;
        shape.option = OptionForSpread(source, into.GetDataBase());
        AddSpreadPages(shape, source, into.GetDataBase());
        shape.spreadTransforms = SpreadScaleOf(source);
        const UIDRef spread = MakeSpread(into, shape);
        if (spread.GetUID() == kInvalidUID)
            return {};
        progress.DoTask({}, kOneStep);
        if (DuplicateSpread(source, spread) != kNoError)
            return {};

        // Later copies from the same document find these as the copies of their sources.
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        InterfacePtr<ISpread> from = QuerySpreadOf(source);
        InterfacePtr<ISpread> to = QuerySpreadOf(spread);
        if (state && from && to) {
            IDataBase* sourceDb = source.GetDataBase();
            IDataBase* targetDb = spread.GetDataBase();
            state->RecordCopy(sourceDb, targetDb, source.GetUID(), spread.GetUID());
            for (int32 k = 0; k < from->CountPages(); ++k)
                state->RecordCopy(sourceDb, targetDb, from->GetPageUIDAt(k), to->GetPageUIDAt(k));
        }
        return spread;
    }
};

/// Duplicates pages, each into a one-page spread of its own, or spreads, to the end of a
/// document. A page or spread of a master gives a spread based on that master.
class CreatePageFromPageCmd final : public CreateFromCmd {
public:
    using CreateFromCmd::CreateFromCmd;

    VokString CreateName() override { return VokString("kDuplicatePageCmd", true); }

private:
    const char* ProgressTitle() const override { return "DuplicatePagesProgress"; }

    UIDRef CopySource(const UIDRef& source, const UIDRef& into, TaskProgressBar& progress) override
    {
        progress.DoTask({}, kOneStep);
        return QuerySpreadOf(source) ? CopySpread(source, into, progress) : CopyPage(source, into, progress);
    }

    UIDRef CopySpread(const UIDRef& source, const UIDRef& into, TaskProgressBar& progress)
    {
        const bool master = IsMasterOfItsDocument(source);
        SpreadShape shape;
        shape.option = OptionForSpread(source, into.GetDataBase());
        AddSpreadPages(shape, source, into.GetDataBase());
        shape.spreadTransforms = SpreadScaleOf(source);
        if (master)
            shape.master = source;
        const UIDRef spread = MakeSpread(into, shape);
        if (spread.GetUID() == kInvalidUID)
            return {};
        progress.DoTask({}, kOneStep);
        if (!master && DuplicateSpread(source, spread) != kNoError)
            return {};
        return spread;
    }

    UIDRef CopyPage(const UIDRef& page, const UIDRef& into, TaskProgressBar& progress)
    {
        InterfacePtr<IHierarchy> node(page);
        if (!node) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return {};
        }
        const UIDRef owner(page.GetDataBase(), node->GetOwningSpreadUID());
        const bool master = IsMasterOfItsDocument(owner);

        SpreadShape shape;
        shape.option = IsIsland(owner) && !master ? kIslandOption : 0;
        AddPageShape(shape, page);
        shape.spreadTransforms = SpreadScaleOf(owner);
        if (master)
            shape.master = owner;
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        if (structure)
            shape.bindingLocation
                = BindingLocationForPage(structure->GetPageSide(page), BindingOf(page.GetDataBase()));

        const UIDRef spread = MakeSpread(into, shape);
        if (spread.GetUID() == kInvalidUID)
            return {};
        progress.DoTask({}, kOneStep);
        // A master's page is not copied: the new spread shows that master instead.
        if (!master) {
            const ErrorCode result = RunCommand(kDuplicatePageCmdBoss,
                [&](ICommand& cmd) { CmdUtils::DataOf<IDuplicatePageCmdData>(&cmd)->Set(page, spread); });
            if (result != kNoError)
                return {};
        }
        return spread;
    }
};

REGISTER_IMPLEMENTATION(CreateSpreadFromSpreadCmd, kCreateSpreadFromSpreadCmdImpl);
REGISTER_IMPLEMENTATION(CreatePageFromPageCmd, kCreatePageFromPageCmdImpl);
