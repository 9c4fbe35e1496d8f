#include "app/duplication/DuplicationIDs.h"
#include "app/pagescript/PageScriptIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/scripting/IScriptCoordinateUtils.h"
#include "host/utils/UtilsBoss.h"

// The utilities and host commands behind the page and spread script methods.
QUIRE_BOSS_TABLE("99-pagescript",
    {
        {kUtilsBoss, kInvalidClass, {{IScriptCoordinateUtils::kIID, kScriptCoordinateUtilsImpl}}},
        {kMoveMasterSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kMoveMasterSpreadCmdImpl}, {ITargetRefData::kIID, kTargetRefDataImpl}}},
        {kCreateMasterFromSpreadCmdBoss, kInvalidClass,
            {{ICommand::kIID, kCreateMasterSpreadCmdImpl}, {IObjectRefData::kIID, kObjectRefDataImpl}}},
    });
