#include "app/resources/BossTables.h"
#include "app/resources/ScriptClassIDs.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"

QUIRE_BOSS_TABLE("60-scripting",
    {
        {kUtilsBoss, kInvalidClass,
            {
                {IScriptSupportUtils::kIID, kScriptSupportUtilsImpl},
                {IScriptErrorReportUtils::kIID, kScriptErrorReportUtilsImpl},
            }},
        {kSessionBoss, kInvalidClass, {{IScript::kIID, kApplicationScriptImpl}}},
        {kPrefsScriptObjectBoss, kInvalidClass, {{IScript::kIID, kSingletonScriptImpl}}},
        {kScriptManagerBoss, kInvalidClass, {{IScriptManager::kIID, kScriptManagerImpl}}},
        {kApplicationScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kApplicationScriptProviderImpl}}},
    });
