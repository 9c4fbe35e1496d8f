#include "host/scripting/CScript.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// A spread as scripts see it; its parent is the owner of its database, the document.
class SpreadScript final : public COwnedScript {
public:
    using COwnedScript::COwnedScript;

    ScriptID GetObjectTypeID() const override { return PageScriptCode::kSpreadType; }
};

REGISTER_PERSIST_IMPLEMENTATION(SpreadScript, kSpreadScriptImpl);
