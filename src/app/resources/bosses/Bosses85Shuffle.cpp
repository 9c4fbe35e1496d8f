#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/shuffle/ShuffleIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/items/IIslandSpreadData.h"
#include "host/utils/IShuffleGateUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"

// Redistributing pages over spreads: the commands, the island flag of spreads and the gate.
QUIRE_BOSS_TABLE("85-shuffle",
    {
        {kShufflePagesCmdBoss, kInvalidClass,
            {{ICommand::kIID, kShufflePagesCmdImpl}, {IShuffleCmdData::kIID, kShuffleCmdDataImpl}}},
        {kSetIslandSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetIslandSpreadCmdImpl}, {IBoolData::kIID, kBoolDataImpl}}},
        {kPrivateSetIslandSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kPrivateSetIslandSpreadCmdImpl}, {IBoolData::kIID, kBoolDataImpl}}},
        {kSetBindingLocationCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetBindingLocationCmdImpl}, {IInt32ValueData::kIID, kInt32ValueDataImpl}}},
        {kSetPageBindingCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetPageBindingCmdImpl}, {IDocSetupCmdData::kIID, kDocSetupCmdDataImpl}}},
        {kSpreadObjectBoss, kInvalidClass, {{IIslandSpreadData::kIID, kIslandSpreadDataImpl}}},
        {kUtilsBoss, kInvalidClass, {{IShuffleGateUtils::kIID, kShuffleGateUtilsImpl}}},
        // Spreads follow their spine to the origin unless a document says otherwise.
        {kDocBoss, kInvalidClass, {{kRecentreSpreadsDataIID, kPersistBoolDataTrueImpl}}},
    });
