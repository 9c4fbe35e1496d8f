#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Pages and master pages carry their layout policy.
QUIRE_BOSS_TABLE("60-layout",
    {
        {kPageObjectBoss, kInvalidClass, {{ILayoutObject::kIID, kLayoutObjectImpl}}},
        {kSetLayoutPolicyCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetLayoutPolicyCmdImpl},
                {ISetLayoutPolicyCmdData::kIID, kSetLayoutPolicyCmdDataImpl},
            }},
    });
