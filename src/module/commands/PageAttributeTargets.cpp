/*
 * Works out which pages a page attribute command changes, hands out the document's page list and
 * announces finished changes. The functions keep no state and reach the document through its
 * database's root object; commands collect their pages while executing and announce the change
 * when notifying.
 */
#include "module/commands/PageAttributeTargets.h"

#include "host/cmd/ICommand.h"
#include "host/db/IDataBase.h"
#include "host/items/IPageItemListUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"

UIDList PageAttributeTargets::CollectTargetPages(const ICommand& cmd, int32 masterIndex)
{
    const UIDList& items = cmd.GetItemList();
    IDataBase* db = items.GetDataBase();
    UIDList pages(db);
    // This comes before the database test, so a command that names no master spread gets its own
    // item list back unchanged, even an empty one.
    if (masterIndex < 0)
        return items;
    if (!db)
        return pages;
    InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
    // Valid indexes run from 0 to the count less one: with two master spreads, index 2 gives an
    // empty list and sets no error here.
    if (!masters || masterIndex >= masters->CountMasterSpreads())
        return pages;
    const UID master = masters->GetMasterSpreadUIDAt(masterIndex);
    InterfacePtr<ISpread> spread(db, master);
    if (!spread)
        return pages;
    if (InterfacePtr<IPageItemListUtils> utils = QueryUtils<IPageItemListUtils>())
        pages = utils->ListItems(UIDList(db, {master}));
    return pages;
}

IPageList* PageAttributeTargets::QueryDocumentPageList(IDataBase* db)
{
    if (!db)
        return nullptr;
    return static_cast<IPageList*>(db->Instantiate(db->GetRootUID(), IPageList::kIID));
}

void PageAttributeTargets::AnnounceOnDocument(IDataBase* db, ClassID change, VokIID protocol, ICommand* cmd)
{
    if (!db)
        return;
    InterfacePtr<ISubject> subject(db, db->GetRootUID());
    if (subject)
        subject->ModelChange(change, protocol, cmd, nullptr);
}
