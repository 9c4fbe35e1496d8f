#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/scripting/CScript.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// A page as scripts see it. Its parent is the spread that owns it, looked up on every
/// request, so that a page that moved answers its new spread.
class PageScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return PageScriptCode::kPageType; }

    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IHierarchy> node(this);
        if (!node)
            return nullptr;
        const UID spread = node->GetOwningSpreadUID();
        IDataBase* db = GetDataBase(context);
        if (!db || spread == kInvalidUID)
            return nullptr;
        return InterfacePtr<IVokUnknown>(db, spread, iid).forget();
    }
};

REGISTER_PERSIST_IMPLEMENTATION(PageScript, kPageScriptImpl);
