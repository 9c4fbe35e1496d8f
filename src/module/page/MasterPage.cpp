/*
 * Takes one step along a page's master chain: it goes from the page's applied master to the page
 * at the recorded index of that master spread, and answers empty when no step is possible.
 */
#include "module/page/MasterPage.h"

#include "host/items/geometry/IGeometry.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "module/interfaces/ISpread.h"

InterfacePtr<IVokUnknown> QueryAppliedMasterPage(const IVokUnknown* page, VokIID iid)
{
    InterfacePtr<IPageMasterInfo> info(page, IPageMasterInfo::kIID);
    if (!info || !info->IsMasterApplied())
        return {};
    InterfacePtr<ISpread> master(GetDataBase(page), info->GetMasterSpreadUID());
    if (!master)
        return {};
    InterfacePtr<IGeometry> masterPage(master->QueryPageAt(info->GetMasterPageIndex(kInvalidUID)));
    return InterfacePtr<IVokUnknown>(masterPage.get(), iid);
}
