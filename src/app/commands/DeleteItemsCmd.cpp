// Deleting objects of a document, and running a list of deletions as one command.

#include "app/commands/CommandImplIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IDeletionGuard.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/om/HostImplementations.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {

/// Deletes the objects of its item list, each with all its descendants, after taking it out
/// of its parent. An entry that a listed ancestor took along is passed over. Refused, before
/// anything changes, when an entry names no object or the database's root (kGenericFailure),
/// or when the deletion of an entry or of one of its descendants is blocked
/// (kDeletionBlockedError).
class DeleteItemsCmd final : public Command {
public:
    explicit DeleteItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Delete"); }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        IDataBase* db = items.GetDataBase();
        if (items.IsEmpty())
            return;
        if (!db || !AllDeletable(*db, items)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        for (UID uid : items)
            if (IsBlocked(*db, uid)) {
                ErrorUtils::VokSetGlobalErrorCode(kDeletionBlockedError);
                return;
            }
        for (UID uid : items) {
            if (db->GetClass(uid) == kInvalidClass)
                continue;
            InterfacePtr<IHierarchy> node(db, uid);
            if (node) {
                InterfacePtr<IHierarchy> parent(node->QueryParent());
                if (parent)
                    parent->Remove(node.get());
            }
            DeleteTree(*db, uid);
        }
    }

    void DoNotify() override
    {
        const UIDList& items = GetItemList();
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (utils && !items.IsEmpty())
            utils->AnnounceDatabaseChange(
                items.GetDataBase(), kDeleteItemsCmdBoss, IHierarchy::kIID, this, nullptr);
    }

private:
    static bool AllDeletable(const IDataBase& db, const UIDList& items)
    {
        for (UID uid : items)
            if (db.GetClass(uid) == kInvalidClass || uid == db.GetRootUID())
                return false;
        return true;
    }

    static bool IsBlocked(IDataBase& db, UID uid)
    {
        InterfacePtr<IDeletionGuard> guard(&db, uid);
        if (guard && guard->IsDeletionBlocked())
            return true;
        InterfacePtr<IHierarchy> node(&db, uid);
        if (node)
            for (int32 i = 0; i < node->GetChildCount(); ++i)
                if (IsBlocked(db, node->GetChildUID(i)))
                    return true;
        return false;
    }

    // Children first, so that an undo brings each back before its parent refers to it again.
    static void DeleteTree(IDataBase& db, UID uid)
    {
        InterfacePtr<IHierarchy> node(&db, uid);
        if (node)
            for (int32 i = node->GetChildCount() - 1; i >= 0; --i)
                DeleteTree(db, node->GetChildUID(i));
        UnlinkFromMasters(db, uid);
        db.DeleteObject(uid);
    }

    // No master link outlives either of its ends: a deleted override leaves its master item's
    // list, and the overrides of a deleted master item override nothing.
    static void UnlinkFromMasters(IDataBase& db, UID uid)
    {
        InterfacePtr<IMasterOverrideUtils> utils = QueryUtils<IMasterOverrideUtils>();
        if (!utils)
            return;
        if (InterfacePtr<IMasterItemLink> link(&db, uid); link && link->GetMasterItemUID() != kInvalidUID)
            utils->UnlinkOverride({&db, link->GetMasterItemUID()}, {&db, uid}, {});
        utils->DetachOverrides(&db, uid, kInvalidUID);
    }
};

/// Runs the commands of its list in order; the first that fails ends the run, its error set.
class CompoundDeleteCmd final : public Command {
public:
    explicit CompoundDeleteCmd(Boss* boss)
        : Command(boss)
    {
    }

    VokString CreateName() override { return VokString("Delete"); }

    void Execute() override
    {
        const ICommandListData& list = Data<ICommandListData>();
        for (int32 i = 0; i < list.Length(); ++i)
            if (CmdUtils::ProcessCommand(list.GetCommand(i)) != kNoError)
                return;
    }
};

} // namespace

HOST_IMPLEMENTATION(DeleteItemsCmd, kDeleteItemsCmdImpl);
HOST_IMPLEMENTATION(CompoundDeleteCmd, kCompoundDeleteCmdImpl);
