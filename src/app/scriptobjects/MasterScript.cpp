#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "host/db/IDataBase.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"

namespace {

/// A master spread as scripts see it; its parent is the document.
class MasterSpreadScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kMasterSpread; }
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(this, context) : InterfacePtr<IScript>();
        return owner ? owner->QueryInterface(iid) : nullptr;
    }
};

/// The document's master spreads as a collection, and their names. Whatever a master spread
/// has as a spread (its page count, transform, flags) the spread provider answers.
class MasterScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        InterfacePtr<IDocMasterSpreads> masters{parent};
        return masters ? masters->CountMasterSpreads() : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<IDocMasterSpreads> masters{parent};
        IDataBase* db = parent->GetDataBase(request->GetContext());
        const UID uid = masters ? masters->GetNthMasterSpreadUID(n) : kInvalidUID;
        out.push_back(db && uid != kInvalidUID ? InterfacePtr<IScript>(db, uid) : InterfacePtr<IScript>());
        return kNoError;
    }

    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override
    {
        ScriptData nameValue;
        VokString name;
        if (ErrorCode e = request->GetRequestName(nameValue); e != kNoError)
            return e;
        if (ErrorCode e = nameValue.GetString(name); e != kNoError)
            return e;
        ScriptData::List found;
        ScriptList all;
        GetAllObjects(request, parent, all);
        for (const InterfacePtr<IScript>& master : all)
            if (InterfacePtr<IMasterSpreadNaming> naming{master}; naming && naming->GetName() == name) {
                found.emplace_back();
                found.back().SetObject(master);
                break;
            }
        ScriptData answer;
        answer.SetList(std::move(found));
        request->AddReturnValue(parent, request->GetRequestElement(), answer);
        return kNoError;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == AppScriptCode::kName) {
            InterfacePtr<IMasterSpreadNaming> naming{target};
            if (!naming)
                return kScriptMissingObjectError;
            if (!request->IsGetAccess()) {
                request->ReportError(kScriptReadOnlyPropertyError, property, {});
                return kScriptReadOnlyPropertyError;
            }
            ScriptData value;
            value.SetString(naming->GetName());
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        if (property == ScriptProperty::kID || property == ScriptProperty::kLabel
            || property == ScriptProperty::kParent || property == ScriptProperty::kClass)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        InterfacePtr<IScriptManager> manager = request->GetContext().QueryScriptManager();
        InterfacePtr<IScriptProvider> spreads(
            manager ? manager->QueryProvider(ScriptObjectType::kSpread) : nullptr);
        if (!spreads)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        return spreads->AccessProperty(property, request, target);
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(MasterSpreadScript, kMasterSpreadScriptImpl);
HOST_IMPLEMENTATION(MasterScriptProvider, kMasterScriptProviderImpl);
