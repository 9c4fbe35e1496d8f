// Which layout grid governs a page, and the refresh a page's grid is asked for after the page
// changed. No component of this application draws the grid, so a refresh only counts.

#include "app/layout/ListenerClassIDs.h"
#include "app/masters/MasterPages.h"
#include "host/layout/ILayoutGrid.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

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
            InterfacePtr<ILayoutGridData> master = QueryMasterPageOf<ILayoutGridData>(owner.get());
            if (!master)
                break;
            owner = master;
        }
        return owner ? owner->QueryInterface(iid) : nullptr;
    }
};

} // namespace

HOST_IMPLEMENTATION(LayoutGridRefresh, kLayoutGridRefreshImpl);
HOST_IMPLEMENTATION(LayoutGridUtils, kLayoutGridUtilsImpl);
