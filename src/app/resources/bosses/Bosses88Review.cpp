#include "app/items/ContentHolder.h"
#include "app/items/ItemClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/data/DataImplIDs.h"
#include "host/items/IContentHolder.h"
#include "host/items/ISpreadBindingLocation.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"

// The new-spread commands carry the master for the pages they make, and the public one the
// binding location it gives the new spreads. Frames hold their content.
QUIRE_BOSS_TABLE("88-review",
    {
        {kNewSpreadCmdBoss, kInvalidClass,
            {
                {IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl},
                {ISpreadBindingLocation::kIID, kBindingLocationDataImpl},
            }},
        {kPrivateInsertSpreadCmdBoss, kInvalidClass, {{IApplyMasterCmdData::kIID, kApplyMasterCmdDataImpl}}},
        {kFrameItemBoss, kInvalidClass, {{IContentHolder::kIID, kContentHolderImpl}}},
    });
