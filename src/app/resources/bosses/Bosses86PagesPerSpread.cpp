#include "app/resources/BossTables.h"
#include "app/shuffle/ShuffleIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IInt32ValueData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"

// Giving spreads a number of pages: the command, its page count on its boss.
QUIRE_BOSS_TABLE("86-pages-per-spread",
    {
        {kSetPagesPerSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetPagesPerSpreadCmdImpl}, {IInt32ValueData::kIID, kInt32ValueDataImpl}}},
    });
