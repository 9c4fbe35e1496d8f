// A page style as scripts see it: an object of its own type whose parent is its document.

#include "app/layout/PageStyleIDs.h"
#include "app/scripting/ScriptNames.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {

class PageStyleScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return kPageStyleScriptType; }
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(this, context) : InterfacePtr<IScript>();
        return owner ? owner->QueryInterface(iid) : nullptr;
    }
};

constexpr ScriptName kNames[] = {
    {kPageStyleScriptType, "page_style", kPageStyleScriptType, ScriptNameKind::kObjectType},
};

[[maybe_unused]] const bool kNamesAdded = ScriptNames::Add(kNames);

} // namespace

HOST_PERSIST_IMPLEMENTATION(PageStyleScript, kPageStyleScriptImpl);
