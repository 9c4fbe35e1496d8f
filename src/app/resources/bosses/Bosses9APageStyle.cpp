#include "app/layout/PageStyleIDs.h"
#include "app/resources/BossTables.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/ITargetRefData.h"
#include "host/scripting/IScript.h"

// The page styles of a document and the command that gives a page one.
QUIRE_BOSS_TABLE("9A-pagestyle",
    {
        {kPageStyleBoss, kInvalidClass, {{IScript::kIID, kPageStyleScriptImpl}}},
        {kApplyPageStyleCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kApplyPageStyleCmdImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
    });
