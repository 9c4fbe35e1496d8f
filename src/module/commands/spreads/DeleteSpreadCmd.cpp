#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/commands/IScrapItem.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/items/IIslandSpreadData.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/ScopedPagePlacements.h"

#include <algorithm>
#include <optional>

namespace {
ErrorCode Refuse(ErrorCode code)
{
    ErrorUtils::VokSetGlobalErrorCode(code);
    return code;
}
} // namespace

/// Deletes the spreads of its item list with everything on them and restacks the rest. A
/// document keeps at least one spread. Asked to (IBoolData), it regroups the pages when the
/// first spread, an island spread or a section went, keeping page items on their pages.
class DeleteSpreadCmd final : public Command {
public:
    explicit DeleteSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& doomed = GetItemList();
        IDataBase* db = doomed.GetDataBase();
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        if (CheckAndMark(spreads.get()) != kNoError)
            return;
        const int32 before = spreads->CountSpreads();
        InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
        const int32 sectionsBefore = sections ? sections->CountSections() : 0;
        const bool16 redistribute = Data<IBoolData>().Get();
        // Pages may change sides anywhere once the spreads are regrouped.
        std::optional<ScopedPagePlacements> placements;
        if (redistribute)
            placements.emplace(db, 0);

        // Told while the spreads still exist, so that observers can still reach them.
        DoNotify();
        // An observer that took a section away with the spreads changes the numbering.
        bool reshuffle = (sections ? sections->CountSections() : 0) != sectionsBefore;

        InterfacePtr<ICommand> deletion(CmdUtils::CreateCommand(kCompoundDeleteCmdBoss));
        if (!deletion) {
            Refuse(kCommandNotCreatedError);
            return;
        }
        ICommandListData* steps = CmdUtils::DataOf<ICommandListData>(deletion.get());
        int32 lowest = before;
        for (UID spread : doomed) {
            if (InterfacePtr<IScrapItem> scrap = InterfacePtr<IScrapItem>(db, spread)) {
                InterfacePtr<ICommand> step(scrap->GetDeleteCmd(kTrue));
                steps->Append(step.get());
            }
            const int32 index = spreads->FindSpreadIndex(spread);
            lowest = std::min(lowest, index);
            if (!reshuffle && redistribute) {
                InterfacePtr<IIslandSpreadData> island(db, spread);
                reshuffle = index == 0 || (island && island->Get());
            }
            spreads->RemoveSpreadRange(index, 1);
        }
        // Removing the last spread, or the one before it, leaves every later page where it was.
        const bool signalDue = lowest < spreads->CountSpreads() - 1;
        deletion->SetUndoability(UndoMode::kNoStep);
        if (CmdUtils::ProcessCommand(deletion.get()) != kNoError)
            return;

        InvalidatePagesFrom(db, lowest);
        RestackSpreads(UIDList(doomed), lowest);
        if (reshuffle && redistribute && spreads->CountSpreads() > 0) {
            const UIDRef first(db, spreads->GetSpreadUIDAt(0));
            const UIDRef last(db, spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1));
            const ErrorCode shuffled = RunCommand(kShufflePagesCmdBoss,
                [&](ICommand& cmd) { CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(first, last, -1); });
            if (shuffled == kNoError)
                placements->Apply();
        }
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError && signalDue)
            SignalSpreadStructure(db);
    }

    // Announced without data while the spreads still exist, then with the deleted spreads.
    void DoNotify() override
    {
        InterfacePtr<ISubject> subject = QueryDocumentSubject(GetItemList().GetDataBase());
        if (!subject)
            return;
        const bool done = GetCommandState() == State::kNotifying;
        ListLazyNotificationData<UID> deleted;
        if (done)
            for (UID spread : GetItemList())
                deleted.ItemRemoved(spread);
        subject->ModelChange(kDeleteSpreadCmdBoss, ISpreadList::kIID, this, done ? &deleted : nullptr);
    }

    VokString CreateName() override { return VokString("Remove Spreads"); }

private:
    // Every refusal comes before anything changes but the deletion marks, which the failed
    // transaction takes back.
    ErrorCode CheckAndMark(const ISpreadList* spreads) const
    {
        const UIDList& doomed = GetItemList();
        if (!spreads || spreads->CountSpreads() <= doomed.Length())
            return Refuse(kGenericFailure);
        for (UID spread : doomed)
            if (spreads->FindSpreadIndex(spread) < 0)
                return Refuse(kGenericFailure);
        for (UID spread : doomed) {
            InterfacePtr<IDeletionGuard> guard(doomed.GetDataBase(), spread);
            if (guard && guard->IsDeletionBlocked())
                return Refuse(kDeletionBlockedError);
            InterfacePtr<IDeletionMarkData> mark(doomed.GetDataBase(), spread);
            if (mark && mark->Get())
                return Refuse(kPageOrSpreadDeletePendingError);
            if (mark)
                mark->Set(kTrue);
        }
        return kNoError;
    }
};

REGISTER_IMPLEMENTATION(DeleteSpreadCmd, kDeleteSpreadCmdImpl);
