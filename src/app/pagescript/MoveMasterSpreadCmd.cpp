#include "app/pagescript/PageScriptIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

/// Reorders the document's master spreads; refuses, before it moves one, a master that is not
/// one of the document's and a destination that is neither one of them nor the end.
class MoveMasterSpreadCmd final : public Command {
public:
    using Command::Command;

    VokString CreateName() override { return VokString("Move Master Spreads"); }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        IDataBase* db = items.GetDataBase();
        InterfacePtr<IDocMasterSpreads> masters(db, db ? db->GetRootUID() : kInvalidUID);
        const UID before = Data<ITargetRefData>().GetUID();
        bool sound = masters && !items.IsEmpty()
            && (before == kInvalidUID || masters->FindMasterSpreadIndex(before) >= 0);
        for (int32 i = 0; sound && i < items.Length(); ++i)
            sound = masters->FindMasterSpreadIndex(items[i]) >= 0 && items[i] != before;
        if (!sound) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        for (UID master : items)
            masters->RemoveMasterSpread(master);
        int32 at
            = before == kInvalidUID ? masters->CountMasterSpreads() : masters->FindMasterSpreadIndex(before);
        for (UID master : items)
            masters->InsertMasterSpread(master, at++);
    }
};

} // namespace

HOST_IMPLEMENTATION(MoveMasterSpreadCmd, kMoveMasterSpreadCmdImpl);
