/*
 * Stores where the spine of each listed spread lies and brings the page list and the spread
 * positions into line with it. One function turns a requested location into the value to store,
 * and both the command and the test for a spread that already stands as requested go through it.
 * The command works in a fixed order: all locations first, then the page list, then the optional
 * recentring.
 */
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/commands/shuffle/ShufflePlan.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <cmath>

// Resolves a request to a page index. With 2 pages, 1 stays 1, while 5 or the at-end value gives
// 2; the computed value is worked out by the spread utilities, or is unset without them.
int32 BindingLocationToStore(const ISpread& spread, int32 wanted)
{
    const int32 count = spread.CountPages();
    if (wanted == kComputedBindingLocation) {
        InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>();
        return utils ? utils->ComputeBindingLocation(&spread) : kBindingLocationUnset;
    }
    if (wanted == kBindingLocationAtEnd || wanted > count)
        return count;
    return wanted;
}

// Lets a caller skip the command for a spread that needs no change. A spread without a stored
// location passes the first test; with recentre, its reference point must also lie within the
// tolerance of the origin on both axes.
bool16 StandsAsBound(const ISpread& spread, int32 wanted, bool16 recentre)
{
    InterfacePtr<ISpreadBindingLocation> location(&spread, ISpreadBindingLocation::kIID);
    if (location && BindingLocationToStore(spread, wanted) != location->Get())
        return kFalse;
    if (!recentre)
        return kTrue;
    const VokPoint reference = GetSpreadReferencePoint(&spread);
    return std::abs(reference.x) < kRealTolerance && std::abs(reference.y) < kRealTolerance ? kTrue : kFalse;
}

/// Puts each listed spread's spine before the page at a given index, renumbers the pages
/// from the lowest spread that changed, and, where the document asks for it, moves each
/// spread so that its reference point lies at the spread origin.
class SetBindingLocationCmd final : public Command {
public:
    explicit SetBindingLocationCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& spreads = GetItemList();
        IDataBase* db = spreads.GetDataBase();
        if (!db)
            return;
        const int32 wanted = Data<IInt32ValueData>().Get();
        InterfacePtr<ISpreadList> list(db, db->GetRootUID());
        // Starts one past the last index, so it stays there when no document spread changes. With
        // 5 spreads and changes at 3 and 1 it ends at 1.
        int32 lowest = list ? list->CountSpreads() : 0;

        for (UID uid : spreads) {
            InterfacePtr<ISpread> spread(db, uid);
            InterfacePtr<ISpreadBindingLocation> location(spread.get(), ISpreadBindingLocation::kIID);
            if (!location)
                continue;
            const int32 count = spread->CountPages();
            const int32 value = BindingLocationToStore(*spread, wanted);
            if (value == location->Get())
                continue;
            // A spread outside the document's list has no index here; its location is still set,
            // but it does not affect where renumbering starts.
            const int32 index = list ? list->FindSpreadIndex(uid) : -1;
            if (index >= 0)
                lowest = std::min(lowest, index);
            // The cap matters for a computed value, which BindingLocationToStore returns without
            // comparing it to the page count.
            location->Set(std::min(value, count));
        }

        if (InterfacePtr<IPageList> pages(db, db->GetRootUID()); pages)
            pages->InvalidatePagesFrom(lowest);

        InterfacePtr<IBoolData> recentre(db, db->GetRootUID(), kRecentreSpreadsDataIID);
        if (!recentre || !recentre->Get())
            return;
        // A second pass, begun once every location is stored. It also covers the spreads skipped
        // above because their location was already right.
        for (UID uid : spreads) {
            InterfacePtr<ISpread> spread(db, uid);
            if (!spread)
                continue;
            const VokPoint reference = GetSpreadReferencePoint(spread.get());
            // Moving by the negated point brings it to the origin: a reference at (30, -10) gives
            // a shift of (-30, 10).
            ShiftSpreadItems(UIDRef(db, uid), {-reference.x, -reference.y});
        }
    }

    void DoNotify() override
    {
        const UIDList& spreads = GetItemList();
        IDataBase* db = spreads.GetDataBase();
        if (spreads.IsEmpty() || !db)
            return;
        ListLazyNotificationData<UID> changed;
        for (UID uid : spreads) {
            InterfacePtr<ISpread> spread(db, uid);
            if (InterfacePtr<ISubject> subject(spread.get(), ISubject::kIID); subject)
                subject->Change(kSetBindingLocationCmdBoss, ISpreadBindingLocation::kIID, this);
            // Recorded for each listed spread, including one whose location did not change or that
            // has no subject of its own.
            changed.ItemChanged(uid);
        }
        if (InterfacePtr<ISubject> document(db, db->GetRootUID()); document)
            document->ModelChange(kSetBindingLocationCmdBoss, ISpreadList::kIID, this, &changed);
    }

    VokString CreateName() override { return VokString::Key("Set Binding Location"); }
};

REGISTER_IMPLEMENTATION(SetBindingLocationCmd, kSetBindingLocationCmdImpl);
