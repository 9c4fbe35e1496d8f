#include "module/commands/spreads/SpreadCommandUtils.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/INewSpreadCmdData.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

#include <algorithm>
#include <vector>

InterfacePtr<ISpreadList> QueryDocumentSpreadList(IDataBase* db)
{
    return db ? InterfacePtr<ISpreadList>(db, db->GetRootUID()) : InterfacePtr<ISpreadList>();
}

InterfacePtr<ISubject> QueryDocumentSubject(IDataBase* db)
{
    return db ? InterfacePtr<ISubject>(db, db->GetRootUID()) : InterfacePtr<ISubject>();
}

void InvalidatePagesFrom(IDataBase* db, int32 spreadIndex)
{
    InterfacePtr<IPageList> pages
        = db ? InterfacePtr<IPageList>(db, db->GetRootUID()) : InterfacePtr<IPageList>();
    if (pages)
        pages->InvalidatePagesFrom(spreadIndex);
}

void SignalSpreadStructure(IDataBase* db)
{
    if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
        utils->SignalSpreadStructure(db);
}

ErrorCode RestackSpreads(const UIDList& spreads, int32 start)
{
    return RunCommand(kAdjustSpreadTransformCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(spreads);
        CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(start);
    });
}

ErrorCode CheckNewSpreadRequest(const INewSpreadCmdData& request)
{
    InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(request.GetSpreadList().GetDataBase());
    const int32 position = request.GetPosition();
    // A spread transform that is not finite or cannot be inverted would leave the new spreads
    // where a saved document could not be opened again.
    const std::vector<VokMatrix>* transforms = request.GetSpreadTransforms();
    const bool storable = !transforms
        || std::all_of(transforms->begin(), transforms->end(),
            [](const VokMatrix& m) { return m.IsFinite() && m.IsInvertible(); });
    const bool sound = spreads && request.GetSpreadCount() >= 0 && storable
        && (position == -1 || (position >= 0 && position <= spreads->CountSpreads()));
    if (sound)
        return kNoError;
    ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    return kGenericFailure;
}
