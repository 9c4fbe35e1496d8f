// Deleting master spreads: the pages that show them are left without a master, observers hear
// of the deletion while the masters still exist, and the masters go with all they hold.

#include "app/spreads/SetupImplIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/db/IDataBase.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/HostImplementations.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"

namespace {

// Carries out the deletion as three steps that depend on their order: AssignMasterCmd frees the
// pages, DoNotify tells the observers, then the masters leave the document's list and
// kDeleteItemsCmdBoss deletes them.
class DeleteMasterSpreadCmd final : public Command {
public:
    explicit DeleteMasterSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Delete Master Spread"); }

    void Execute() override
    {
        const UIDList& doomed = GetItemList();
        IDataBase* db = doomed.GetDataBase();
        InterfacePtr<IDocMasterSpreads> masters(db, db ? db->GetRootUID() : kInvalidUID);
        // Refused before anything changes: an entry that is no master of the document, or one
        // listed twice.
        if (!masters || doomed.IsEmpty()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // Location gives the first position of a UID, so a repeated entry betrays itself: in the
        // list {M1, M2, M1} the last one has i = 2 but Location 0, and the command fails.
        for (int32 i = 0; i < doomed.Length(); ++i)
            if (masters->FindMasterSpreadIndex(doomed[i]) < 0 || doomed.Location(doomed[i]) != i) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }

        UIDList users(db);
        InterfacePtr<IMasterSpreadUtils> utils = QueryUtils<IMasterSpreadUtils>();
        // Pages of the doomed masters themselves are not collected, since they go too. With no
        // page left to free, the assign command is skipped.
        if (utils && utils->CollectPagesUsingMasters(doomed, 0, &users) > 0
            && RunCommand(kAssignMasterCmdBoss,
                   [&](ICommand& cmd) {
                       // An invalid master UID means no master. AssignMasterCmd then copies the
                       // margins and columns each page shows through its master into the page,
                       // which needs the master pages to exist still.
                       if (auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd))
                           data->Set(UIDRef(db, kInvalidUID), IApplyMasterCmdData::kApplyMasterOption);
                       cmd.SetItemList(users);
                   })
                != kNoError)
            return;

        // Told while the masters are still in the list.
        DoNotify();

        // The list lets go of the masters before they are deleted, so that it does not name a
        // deleted spread.
        for (UID master : doomed)
            masters->RemoveMasterSpread(master);
        RunCommand(kDeleteItemsCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(doomed)); });
    }

    // Runs more than once for one deletion. The call from Execute sends no change data, while the
    // masters can still be looked up; in the kNotifying state the same message carries the UIDs
    // removed.
    void DoNotify() override
    {
        const UIDList& doomed = GetItemList();
        IDataBase* db = doomed.GetDataBase();
        InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID);
        if (!subject)
            return;
        if (GetCommandState() != State::kNotifying) {
            subject->ModelChange(kDeleteMasterSpreadCmdBoss, IDocMasterSpreads::kIID, this, nullptr);
            return;
        }
        ListLazyNotificationData<UID> deleted;
        for (UID master : doomed)
            deleted.ItemRemoved(master);
        subject->ModelChange(kDeleteMasterSpreadCmdBoss, IDocMasterSpreads::kIID, this, &deleted);
    }
};

} // namespace

HOST_IMPLEMENTATION(DeleteMasterSpreadCmd, kDeleteMasterSpreadCmdImpl);
