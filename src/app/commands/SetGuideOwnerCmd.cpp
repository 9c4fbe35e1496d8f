/*
 * Gives the listed ruler guides a new owner, or takes their owner away when the command's target
 * is kInvalidUID. Execute collects every guide and checks the owner before it writes, so the
 * second loop has no failure left to handle. DoNotify announces the change once for the whole
 * list.
 */
#include "app/commands/CommandImplIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IGuideItemData.h"
#include "host/om/HostImplementations.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"

#include <vector>

namespace {

/// Refused, before any guide changes, for an item that is no ruler guide and for an owner
/// that names no object of the guides' database.
class SetGuideOwnerCmd final : public Command {
public:
    explicit SetGuideOwnerCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        const UIDRef owner = Data<ITargetRefData>().GetRef();
        const bool onlyUnowned = Data<IBoolData>().Get() != kFalse;
        IDataBase* db = items.GetDataBase();
        // kInvalidUID needs no database. For other UIDs db is tested before GetClass, since two
        // refs without a database would compare equal.
        const bool ownerValid = owner.GetUID() == kInvalidUID
            || (owner.GetDataBase() == db && db && db->GetClass(owner.GetUID()) != kInvalidClass);
        std::vector<InterfacePtr<IGuideItemData>> guides;
        for (int32 i = 0; i < items.Length(); ++i)
            if (InterfacePtr<IGuideItemData> guide(items.GetRef(i)); guide)
                guides.push_back(std::move(guide));
        // An item without IGuideItemData adds nothing to guides, so the counts reveal it: three
        // items with one non-guide give 2 against 3.
        if (!ownerValid || guides.size() != std::size_t(items.Length())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // With onlyUnowned set, a guide that has an owner keeps it.
        for (const InterfacePtr<IGuideItemData>& guide : guides)
            if (!onlyUnowned || guide->GetOwnerSpread() == kInvalidUID)
                guide->SetOwnerSpread(owner.GetUID());
    }

    void DoNotify() override
    {
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (utils && !GetItemList().IsEmpty())
            utils->AnnounceDatabaseChange(
                GetItemList().GetDataBase(), kSetGuideOwnerCmdBoss, IGuideItemData::kIID, this, nullptr);
    }
};

} // namespace

HOST_IMPLEMENTATION(SetGuideOwnerCmd, kSetGuideOwnerCmdImpl);
