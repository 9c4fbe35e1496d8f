/*
 * Gathers the UIDs in list order and announces them once, together. The data lives on the stack,
 * so a receiver that keeps it needs a Clone.
 */
#include "host/subject/ItemListChange.h"

#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"

void AnnounceListedItems(const UIDList& items, ClassID change, VokIID protocol, ICommand* command)
{
    ListLazyNotificationData<UID> listed;
    for (UID item : items)
        listed.ItemAdded(item);
    if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
        utils->AnnounceDatabaseChange(items.GetDataBase(), change, protocol, command, &listed);
}
