#include "app/resources/ScriptClassIDs.h"
#include "host/db/Transaction.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"

namespace {

/// The application as scripts see it: the top of the object tree.
class ApplicationScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kApplication; }
    IVokUnknown* QueryParentObject(VokIID, const ScriptInfo::RequestContext&) const override
    {
        return nullptr;
    }
};

/// What the application itself answers: undo and redo, which give the name of the step
/// they take back, or nothing when there is none.
class ApplicationScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        if (method != ApplicationScriptMethod::kUndo && method != ApplicationScriptMethod::kRedo)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        const bool undo = method == ApplicationScriptMethod::kUndo;
        const VokString name = undo ? UndoHistory::GetUndoName() : UndoHistory::GetRedoName();
        if (!(undo ? UndoHistory::CanUndo() : UndoHistory::CanRedo()))
            return kNoError;
        if (!(undo ? UndoHistory::Undo() : UndoHistory::Redo()))
            return kGenericFailure;
        ScriptData value;
        value.SetString(name);
        request->AddReturnValue(target, method, value);
        return kNoError;
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(ApplicationScript, kApplicationScriptImpl);
HOST_IMPLEMENTATION(ApplicationScriptProvider, kApplicationScriptProviderImpl);
