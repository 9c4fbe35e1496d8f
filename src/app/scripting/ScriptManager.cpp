/*
 * Serves script providers by object type: it takes the provider classes from the ScriptNames
 * tables once, makes a provider when its type is first asked for, and keeps it for later requests.
 */
#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptProvider.h"

#include <map>

namespace {

/// The script manager of the application's engine: scripts count from 1, and the providers
/// are those of the script name tables.
class ScriptManager final : public CVokUnknown<IScriptManager> {
public:
    explicit ScriptManager(Boss* boss)
        : CVokUnknown<IScriptManager>(boss)
    {
        // Copies the table as it stands now, so providers registered after this manager is built
        // are not found; a type listed twice keeps its last class.
        for (const ScriptProviderName& p : ScriptNames::Providers())
            fClasses[p.objectType] = p.providerBoss;
    }

    int32 GetIndexBase() const override { return 1; }

    IScriptProvider* QueryProvider(ScriptID objectType) const override
    {
        auto found = fProviders.find(objectType);
        if (found == fProviders.end()) {
            auto cls = fClasses.find(objectType);
            if (cls == fClasses.end())
                return nullptr;
            InterfacePtr<IVokUnknown> boss(CreateBossObject(cls->second));
            found = fProviders.emplace(objectType, InterfacePtr<IScriptProvider>(boss, IScriptProvider::kIID))
                        .first;
        }
        // Hands the caller a reference of its own, while the map keeps its one.
        return InterfacePtr<IScriptProvider>(found->second).forget();
    }

private:
    std::map<ScriptID, ClassID> fClasses;
    mutable std::map<ScriptID, InterfacePtr<IScriptProvider>> fProviders;
};

} // namespace

HOST_IMPLEMENTATION(ScriptManager, kScriptManagerImpl);
