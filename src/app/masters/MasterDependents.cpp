// Which pages show a master spread: asked before master pages are deleted, so that the pages
// that used a vanishing master can be given none and those of a shrinking one refreshed.

#include "app/masters/MasterDependentsIDs.h"
#include "app/masters/MasterPages.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterDependentsList.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <functional>
#include <vector>

namespace {

// A UID that is not a spread visits nothing. The page count is read afresh on every turn, so visit
// must not add or remove pages of this spread.
void ForEachPageOf(IDataBase* db, UID spread, const std::function<void(UID page)>& visit)
{
    InterfacePtr<ISpread> s(db, spread);
    for (int32 i = 0; s && i < s->CountPages(); ++i)
        visit(s->GetPageUIDAt(i));
}

/// Every page of the document's spreads and master spreads, with the spread that holds it.
void ForEachPage(IDataBase* db, const std::function<void(UID page, UID spread)>& visit)
{
    // Ordinary spreads come before master spreads, and the lists built from this walk keep that
    // order.
    const UID root = db->GetRootUID();
    if (InterfacePtr<ISpreadList> spreads(db, root); spreads) {
        for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
            const UID spread = spreads->GetSpreadUIDAt(i);
            ForEachPageOf(db, spread, [&](UID page) { visit(page, spread); });
        }
    }
    if (InterfacePtr<IDocMasterSpreads> masters(db, root); masters) {
        for (int32 i = 0; i < masters->CountMasterSpreads(); ++i) {
            const UID spread = masters->GetMasterSpreadUIDAt(i);
            ForEachPageOf(db, spread, [&](UID page) { visit(page, spread); });
        }
    }
}

// Gives kInvalidUID both for a page without a master and for one whose recorded master is no
// longer a valid UID.
UID MasterOf(IDataBase* db, UID page)
{
    InterfacePtr<IPageMasterInfo> info(db, page);
    return info && info->IsMasterApplied() ? info->GetMasterSpreadUID() : kInvalidUID;
}

// Answers for the one master spread it sits on, whose UID it compares with each page's master. It
// finds direct users only: a page that reaches this master through another master is not listed.
class MasterDependentsList final : public CVokUnknown<IMasterDependentsList> {
public:
    explicit MasterDependentsList(Boss* boss)
        : CVokUnknown<IMasterDependentsList>(boss)
    {
    }

    void AppendDependents(UIDList* out) const override
    {
        if (!out)
            return;
        IDataBase* db = ::GetDataBase(this);
        const UID self = ::GetUID(this);
        ForEachPage(db, [&](UID page, UID) {
            if (MasterOf(db, page) == self && !out->Contains(page))
                out->Append(page);
        });
    }
};

class MasterSpreadUtils final : public CVokUnknown<IMasterSpreadUtils> {
public:
    explicit MasterSpreadUtils(Boss* boss)
        : CVokUnknown<IMasterSpreadUtils>(boss)
    {
    }

    // Returns how many pages this call added, not the length of out: if three pages show the
    // masters and one is in out already, the result is 2. The second parameter is not used.
    int32 CollectPagesUsingMasters(const UIDList& masters, int32, UIDList* out) const override
    {
        IDataBase* db = masters.GetDataBase();
        if (!db || !out || masters.IsEmpty())
            return 0;
        int32 found = 0;
        ForEachPage(db, [&](UID page, UID spread) {
            // Pages of the given masters themselves are left out. The list must not hold
            // kInvalidUID, because MasterOf gives that for pages without a master and they would
            // all match.
            if (masters.Contains(spread) || !masters.Contains(MasterOf(db, page)) || out->Contains(page))
                return;
            out->Append(page);
            ++found;
        });
        return found;
    }

    // Appends master and the masters it rests on. If pages of A take B and C, and both of those
    // take D, out receives A, B, C, D, and the second D is skipped. A master that is in out
    // beforehand is skipped together with the masters behind it.
    void CollectMasterSpreads(const IDocMasterSpreads* masters, UID master, UIDList* out) const override
    {
        if (!masters || !out)
            return;
        IDataBase* db = ::GetDataBase(masters);
        // Breadth first: a master's own masters come after it, and a chain that comes back to a
        // master already met ends there.
        std::vector<UID> queue{master};
        // Walks by index because the body appends to queue, which may move its storage and would
        // invalidate iterators.
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const UID m = queue[next];
            if (m == kInvalidUID || masters->FindMasterSpreadIndex(m) < 0 || out->Contains(m))
                continue;
            out->Append(m);
            ForEachPageOf(db, m, [&](UID page) { queue.push_back(MasterOf(db, page)); });
        }
    }

    // Follows one page at a time, from the page to its master page and on to that page's own
    // master, so an indirect master counts as well. A master taken only by a different page of the
    // master spread is not found.
    bool16 IsPageBasedOnMaster(UID master, const IPageMasterInfo* page) const override
    {
        InterfacePtr<IPageMasterInfo> info(page, IPageMasterInfo::kIID);
        // The step limit ends the walk even if the recorded masters form a loop.
        for (int32 step = 0; info && info->IsMasterApplied() && step < kMaxMasterChainLength; ++step) {
            if (info->GetMasterSpreadUID() == master)
                return kTrue;
            info = QueryMasterPageOf<IPageMasterInfo>(info.get());
        }
        return kFalse;
    }
};

} // namespace

HOST_IMPLEMENTATION(MasterDependentsList, kMasterDependentsListImpl);
HOST_IMPLEMENTATION(MasterSpreadUtils, kMasterSpreadUtilsImpl);
