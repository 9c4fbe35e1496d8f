/*
 * Creates a signal manager, stores the sending command, both spread lists and the margin flag in
 * its data, and sends the signal; the data must be filled before Send, because responders read it
 * from the manager.
 */
#include "module/commands/duplicate/DuplicateSpreadSignal.h"

#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/signals/ISignalMgr.h"
#include "module/interfaces/IDuplicateSpreadSignalData.h"
#include "module/interfaces/ids/DuplicateSignalIDs.h"

void SendDuplicateSpreadSignal(
    ICommand* sender, const UIDList& sources, const UIDList& newSpreads, bool16 copyMarginsAndColumns)
{
    InterfacePtr<ISignalMgr> mgr(
        static_cast<ISignalMgr*>(CreateObject(kDuplicateSpreadSignalMgrBoss, ISignalMgr::kIID)));
    InterfacePtr<IDuplicateSpreadSignalData> data(mgr.get(), IDuplicateSpreadSignalData::kIID);
    // Without the manager or its data no signal goes out, and the caller is not told.
    if (!mgr || !data)
        return;
    data->Set(sender, sources, newSpreads);
    data->SetFlag(copyMarginsAndColumns);
    mgr->Send(kDuplicateSpreadSignalService);
}
