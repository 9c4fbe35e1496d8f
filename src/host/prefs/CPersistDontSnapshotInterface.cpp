#include "host/prefs/CPersistDontSnapshotInterface.h"

#include "host/db/IDataBase.h"

void PreDirtyUnmonitored(const IVokUnknown* impl, ImplementationID id, bool sendMessage)
{
    DBChangesMonitorDisabler unmonitored(GetDataBase(impl));
    PreDirty(impl, id, sendMessage);
}
