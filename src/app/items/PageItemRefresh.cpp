// Refreshing what pages show of their masters. This host keeps no drawn items of its own: a
// page's refresh tells its spread's listeners that the page changed and redraws the views.

#include "app/resources/AppClassIDs.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemRefresh.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

namespace {

class PagePageItemRefresh final : public CVokUnknown<IPageItemRefresh> {
public:
    explicit PagePageItemRefresh(Boss* boss)
        : CVokUnknown<IPageItemRefresh>(boss)
    {
    }

    void Refresh(const IVokUnknown*, VokIID which, bool16) override
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IHierarchy> node(this, IHierarchy::kIID);
        InterfacePtr<ISubject> spread(db, node ? node->GetOwningSpreadUID() : kInvalidUID);
        if (!spread)
            return;
        if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
            utils->AnnounceModelChange(spread.get(), db, kPageItemsRefreshedMessage, which, nullptr, nullptr);
        if (InterfacePtr<IInvalidationUtils> views = QueryUtils<IInvalidationUtils>())
            views->InvalidateViews();
    }
};

/// A document refreshes the pages of its spreads when asked for a deep refresh; either way
/// its views are redrawn.
class DocPageItemRefresh final : public CVokUnknown<IPageItemRefresh> {
public:
    explicit DocPageItemRefresh(Boss* boss)
        : CVokUnknown<IPageItemRefresh>(boss)
    {
    }

    void Refresh(const IVokUnknown* changed, VokIID which, bool16 deep) override
    {
        InterfacePtr<ISpreadList> spreads(this, ISpreadList::kIID);
        if (deep && spreads) {
            IDataBase* db = ::GetDataBase(this);
            for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
                InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i));
                for (int32 p = 0; spread && p < spread->CountPages(); ++p)
                    if (InterfacePtr<IPageItemRefresh> page(db, spread->GetPageUIDAt(p)); page)
                        page->Refresh(changed, which, deep);
            }
            return;
        }
        if (InterfacePtr<IInvalidationUtils> views = QueryUtils<IInvalidationUtils>())
            views->InvalidateViews();
    }
};

} // namespace

HOST_IMPLEMENTATION(PagePageItemRefresh, kPagePageItemRefreshImpl);
HOST_IMPLEMENTATION(DocPageItemRefresh, kPageItemRefreshImpl);
