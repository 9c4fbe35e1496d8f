/*
 * Looks the source master up by name in the target database and runs the create command only when
 * that finds nothing, so an existing master is reused on its name alone, without comparing
 * contents.
 */
#include "module/commands/MasterMatching.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"

UID FindOrCreateMatchingMaster(IDataBase* target, IDataBase* source, const UID& sourceMaster)
{
    if (!target || !source)
        return kInvalidUID;
    InterfacePtr<IMasterSpreadNaming> naming(source, sourceMaster);
    InterfacePtr<IDocMasterSpreads> masters(target, target->GetRootUID());
    if (!naming || !masters)
        return kInvalidUID;
    const UID found = masters->FindMasterByName(naming->GetPrefix(), naming->GetBaseName());
    if (found != kInvalidUID)
        return found;

    InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateMasterSpreadCmdBoss));
    IObjectRefData* into = CmdUtils::DataOf<IObjectRefData>(create.get());
    if (!create || !into)
        return kInvalidUID;
    // The item list carries the source master's UID in and is read again after processing for the
    // new master's UID.
    create->SetItemList(UIDList(source, {sourceMaster}));
    into->Set({target, target->GetRootUID()}, nullptr);
    CmdUtils::ProcessCommand(create.get());
    // Checked before the item list is read: after a failure its first entry could still be the
    // source's UID, which has no meaning in target.
    if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
        return kInvalidUID;
    const UID made = create->GetItemList().First();

    InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
    // Reached only for a new copy, since a master found by name has already returned; without a
    // duplication state the copy is still returned, just unrecorded.
    if (made != kInvalidUID && state)
        state->RecordCopy(source, target, sourceMaster, made);
    return made;
}
