#include "host/scripting/CScript.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// A spread as scripts see it; its parent is the owner of its database, the document.
class SpreadScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return PageScriptCode::kSpreadType; }

    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(this, context) : InterfacePtr<IScript>();
        return owner ? owner->QueryInterface(iid) : nullptr;
    }
};

REGISTER_PERSIST_IMPLEMENTATION(SpreadScript, kSpreadScriptImpl);
