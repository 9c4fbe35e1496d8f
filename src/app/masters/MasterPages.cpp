/*
 * Resolves a page to its master page through the page's own IPageMasterInfo, which names both the
 * spread and the index of the page within it.
 */
#include "app/masters/MasterPages.h"

#include "host/items/geometry/IGeometry.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "module/interfaces/ISpread.h"

InterfacePtr<IVokUnknown> QueryMasterPageOf(const IVokUnknown* page, VokIID iid)
{
    InterfacePtr<IPageMasterInfo> info(page, IPageMasterInfo::kIID);
    if (!info || !info->IsMasterApplied())
        return {};
    InterfacePtr<ISpread> master(GetDataBase(page), info->GetMasterSpreadUID());
    // Passing kInvalidUID asks for the index within the master already applied.
    InterfacePtr<IGeometry> masterPage(
        master ? master->QueryPageAt(info->GetMasterPageIndex(kInvalidUID)) : nullptr);
    return InterfacePtr<IVokUnknown>(masterPage.get(), iid);
}
