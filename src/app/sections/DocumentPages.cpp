#include "app/sections/DocumentPages.h"

#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

UIDList DocumentPageOrder(IDataBase* db)
{
    UIDList pages(db);
    if (!db)
        return pages;
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    if (!spreads)
        return pages;
    for (int32 s = 0; s < spreads->CountSpreads(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(s));
        for (int32 p = 0; spread && p < spread->CountPages(); ++p)
            pages.Append(spread->GetPageUIDAt(p));
    }
    return pages;
}
