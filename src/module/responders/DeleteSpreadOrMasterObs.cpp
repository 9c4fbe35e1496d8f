#include "host/cmd/CmdUtils.h"
#include "host/cmd/ICommand.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/subject/CObserver.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/responders/SpreadReplacement.h"

/// Keeps the document's current spread when spreads or master spreads are deleted: told
/// while the deletion is being carried out, it makes the nearest survivor current.
class DeleteSpreadOrMasterObs final : public CObserver {
public:
    explicit DeleteSpreadOrMasterObs(Boss* boss)
        : CObserver(boss, IID_IDELETESPREADOBSERVER)
    {
    }

    void Update(ClassID change, ISubject*, VokIID, void* changedBy) override
    {
        if (change != kDeleteSpreadCmdBoss && change != kDeleteMasterSpreadCmdBoss)
            return;
        auto* deleting = static_cast<ICommand*>(changedBy);
        if (!deleting || deleting->GetCommandState() != ICommand::State::kExecuting)
            return;

        IDataBase* db = ::GetDataBase(this);
        const UID document = ::GetUID(this);
        InterfacePtr<IPersistUIDData> currentData(db, document, IID_ICURRENTSPREAD);
        InterfacePtr<ISpreadList> spreads(db, document);
        if (!currentData || !spreads)
            return;
        const UID current = currentData->GetUID();
        const UIDList& deleted = deleting->GetItemList();

        // The replacement is chosen while the deleted spreads are still in their lists.
        UID replacement = kInvalidUID;
        if (deleted.Contains(current) && change == kDeleteSpreadCmdBoss)
            replacement = FindReplacementSpread(*spreads, current, deleted);
        else if (InterfacePtr<IDocMasterSpreads> masters(db, document); masters && deleted.Contains(current))
            replacement = FindReplacementMasterSpread(*masters, *spreads, current, deleted);
        NotifySpreadsDeleting(deleted);
        if (replacement == kInvalidUID || replacement == current)
            return;
        RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
            if (IObjectRefData* view = CmdUtils::DataOf<IObjectRefData>(&cmd))
                view->Set(UIDRef(db, document), nullptr);
            cmd.SetItemList(UIDList(db, {replacement}));
        });
    }

private:
    /// Each deleted spread hears it, the last first, while it can still be reached.
    static void NotifySpreadsDeleting(const UIDList& deleted)
    {
        for (int32 i = deleted.Length() - 1; i >= 0; --i)
            if (InterfacePtr<ISpreadChangeHook> hook(deleted.GetDataBase(), deleted[i]); hook)
                hook->SpreadDeleting();
    }
};

REGISTER_IMPLEMENTATION(DeleteSpreadOrMasterObs, kDeleteSpreadOrMasterObsImpl);
