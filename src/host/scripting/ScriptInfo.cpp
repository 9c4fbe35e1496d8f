#include "host/scripting/ScriptInfo.h"

#include "host/scripting/IScriptManager.h"

InterfacePtr<IScriptManager> ScriptInfo::RequestContext::QueryScriptManager() const
{
    return InterfacePtr<IScriptManager>(fManager, IScriptManager::kIID);
}
