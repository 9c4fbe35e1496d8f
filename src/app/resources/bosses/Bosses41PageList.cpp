#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/spreads/SpreadDataIDs.h"
#include "host/items/ISpreadBindingLocation.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ids/PageListIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// The document's cached view of its pages, and where each spread's spine lies.
QUIRE_BOSS_TABLE("41-pagelist",
    {
        {kDocBoss, kInvalidClass, {{IPageList::kIID, kPageListImpl}}},
        {kSpreadObjectBoss, kInvalidClass, {{ISpreadBindingLocation::kIID, kSpreadBindingLocationImpl}}},
    });
