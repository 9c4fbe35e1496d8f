#include "module/scripting/PageStructureUpdate.h"

#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"

ErrorCode ReshuffleDocumentPages(IDataBase* db, const UIDRef& from)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    if (!structure || !db)
        return kGenericFailure;
    // Pages moved without their page list following: it is built again before it is read.
    structure->UpdateDataBase(db);
    InterfacePtr<ICommand> shuffle(
        structure->CreateReshuffleCommand(UIDRef(db, db->GetRootUID()), from, kInvalidUIDRef));
    return shuffle ? CmdUtils::ProcessCommand(shuffle.get()) : kNoError;
}
