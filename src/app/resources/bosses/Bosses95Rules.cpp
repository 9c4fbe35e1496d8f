#include "app/layout/LayoutRuleUtilsIDs.h"
#include "app/resources/BossTables.h"
#include "host/items/IItemKindUtils.h"
#include "host/items/IPageGuideUtils.h"
#include "host/utils/UtilsBoss.h"

// What the layout rules ask of the host: a page's guides by axis and the kinds of items.
QUIRE_BOSS_TABLE("95-rules",
    {
        {kUtilsBoss, kInvalidClass,
            {
                {IPageGuideUtils::kIID, kPageGuideUtilsImpl},
                {IItemKindUtils::kIID, kItemKindUtilsImpl},
            }},
    });
