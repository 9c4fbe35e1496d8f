#include "app/items/PageItemUtilsIDs.h"
#include "app/resources/BossTables.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/SpreadUtilsIDs.h"

// The spread utilities and the page scale utility they use.
QUIRE_BOSS_TABLE("45-spreadutils",
    {
        {kUtilsBoss, kInvalidClass,
            {
                {ISpreadUtils::kIID, kSpreadUtilsImpl},
                {IPageTransformUtils::kIID, kPageTransformUtilsImpl},
            }},
    });
