#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/ITargetRefData.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <utility>
#include <vector>

/// Puts the spreads of its item list, in their present order, in front of the target spread
/// (kInvalidUID: at the end), then restacks from the lowest index that changed.
class MoveSpreadCmd final : public Command {
public:
    explicit MoveSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        DoNotify();
        IDataBase* db = GetItemList().GetDataBase();
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        if (!spreads) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        std::vector<std::pair<int32, UID>> moving;
        for (UID spread : GetItemList()) {
            const int32 index = spreads->FindSpreadIndex(spread);
            if (index < 0) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            moving.emplace_back(index, spread);
        }
        std::sort(moving.begin(), moving.end());

        // A target of another document is in no place of this one, whatever its UID.
        const UIDRef targetRef = Data<ITargetRefData>().GetRef();
        const UID target = targetRef.GetUID();
        int32 to = target == kInvalidUID ? spreads->CountSpreads() : spreads->FindSpreadIndex(target);
        if (to < 0 || (target != kInvalidUID && targetRef.GetDataBase() != db)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        int32 lowest = std::max(to - 1, 0);
        for (const auto& [index, spread] : moving) {
            const int32 cur = spreads->FindSpreadIndex(spread);
            if (cur < to)
                --to;
            lowest = std::min(lowest, cur);
            spreads->MoveSpreadTo(cur, to);
            ++to;
        }
        InvalidatePagesFrom(db, lowest);
        RestackSpreads(UIDList(UIDRef(db, spreads->GetSpreadUIDAt(lowest))), lowest);

        const bool reordered = std::any_of(moving.begin(), moving.end(),
            [&](const auto& entry) { return spreads->FindSpreadIndex(entry.second) != entry.first; });
        if (reordered)
            SignalSpreadStructure(db);
    }

    // Announced without data before the move and with the moved spreads once it is done.
    void DoNotify() override
    {
        InterfacePtr<ISubject> subject = QueryDocumentSubject(GetItemList().GetDataBase());
        if (!subject)
            return;
        ListLazyNotificationData<UID> changed;
        const bool done = GetCommandState() == State::kNotifying;
        if (done)
            for (UID spread : GetItemList())
                changed.ItemChanged(spread);
        subject->ModelChange(kMoveSpreadCmdBoss, ISpreadList::kIID, this, done ? &changed : nullptr);
    }

    VokString CreateName() override { return VokString("Move Spreads"); }
};

REGISTER_IMPLEMENTATION(MoveSpreadCmd, kMoveSpreadCmdImpl);
