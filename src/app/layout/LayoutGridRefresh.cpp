// Which layout grid governs a page, and the refresh a page's grid is asked for after the page
// changed. The grid is drawn by no component of this application: a refresh is counted.

#include "app/layout/ListenerClassIDs.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayoutGrid.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"

namespace {

/// The interface iid of the master page that the page takes; nullptr without one.
InterfacePtr<IVokUnknown> QueryMasterPageOf(const IVokUnknown* page, VokIID iid)
{
    InterfacePtr<IPageMasterInfo> info(page, IPageMasterInfo::kIID);
    if (!info || !info->IsMasterApplied())
        return {};
    IDataBase* db = GetDataBase(page);
    const UID masterSpread = info->GetMasterSpreadUID();
    InterfacePtr<ISpread> master(db, masterSpread);
    if (!master)
        return {};
    return InterfacePtr<IVokUnknown>(db, master->GetPageUIDAt(info->GetMasterPageIndex(masterSpread)), iid);
}

class LayoutGridRefresh final : public CVokUnknown<ILayoutGridRefresh> {
public:
    explicit LayoutGridRefresh(Boss* boss)
        : CVokUnknown<ILayoutGridRefresh>(boss)
    {
    }
    void Refresh() override { ++fRefreshes; }
    int32 CountRefreshes() const override { return fRefreshes; }

private:
    int32 fRefreshes = 0;
};

class LayoutGridUtils final : public CVokUnknown<ILayoutGridUtils> {
public:
    explicit LayoutGridUtils(Boss* boss)
        : CVokUnknown<ILayoutGridUtils>(boss)
    {
    }
    IVokUnknown* QueryGoverningGrid(const IVokUnknown* page, VokIID iid) const override
    {
        InterfacePtr<ILayoutGridData> owner(page, ILayoutGridData::kIID);
        for (int32 step = 0; owner && !owner->GetGridFlag() && step < kMaxMasterChainLength; ++step) {
            InterfacePtr<IVokUnknown> master = QueryMasterPageOf(owner.get(), ILayoutGridData::kIID);
            if (!master)
                break;
            owner = InterfacePtr<ILayoutGridData>(static_cast<ILayoutGridData*>(master.forget()));
        }
        return owner ? owner->QueryInterface(iid) : nullptr;
    }
};

} // namespace

HOST_IMPLEMENTATION(LayoutGridRefresh, kLayoutGridRefreshImpl);
HOST_IMPLEMENTATION(LayoutGridUtils, kLayoutGridUtilsImpl);
