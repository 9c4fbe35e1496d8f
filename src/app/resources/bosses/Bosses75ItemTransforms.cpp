#include "app/items/TransformCmdIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IInt32ValueData.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/masters/IDuplicationState.h"

// The commands that move, scale and lock page items.
QUIRE_BOSS_TABLE("75-item-transforms",
    {
        {kTransformItemsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kTransformItemsCmdImpl},
                {ITransformMatrixData::kIID, kTransformMatrixDataImpl},
            }},
        {kLockItemsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kLockItemsCmdImpl},
                {IInt32ValueData::kIID, kInt32ValueDataImpl},
            }},
        // What a duplication between documents has copied, for the masters it matches.
        {kSessionBoss, kInvalidClass, {{IDuplicationState::kIID, kDuplicationStateImpl}}},
    });
