/*
 * Answers scripts that address the application itself. The script object only gives its type and
 * its place at the root, while the provider does the work: it handles the page size list, undo,
 * redo and saving defaults, and hands other names to its base class. Results go back through the
 * request, and failures as an error code, in places with a reason recorded on the request.
 */
#include "app/resources/ScriptClassIDs.h"
#include "app/session/AppServices.h"
#include "app/session/StoredDefaults.h"
#include "host/db/Transaction.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageSizeIDs.h"

namespace {

/// The application as scripts see it: the top of the object tree.
class ApplicationScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kApplication; }
    IVokUnknown* QueryParentObject(VokIID, const ScriptInfo::RequestContext&) const override
    {
        // Null ends a walk up the parents.
        return nullptr;
    }
};

/// The names of the preset page sizes of the locale in force, in the order of their lists.
ScriptData PageSizeNames()
{
    ScriptData::List names;
    // Lists follow one another in service order and are not merged, so a name that two lists hold
    // appears twice.
    for (const InterfacePtr<IPageSizes>& list : QueryServiceProviders<IPageSizes>(kPageSizeListsService)) {
        for (int32 i = 0, count = list->CountPageSizes(); i < count; ++i) {
            VokString name;
            list->GetPageSizeName(i, name);
            // The empty value is added first and then filled in place.
            names.emplace_back();
            names.back().SetString(name);
        }
    }
    ScriptData value;
    value.SetList(std::move(names));
    return value;
}

/// What the application itself answers: undo and redo, which give the name of the step
/// they take back, or nothing when there is none; and the page sizes scripts may name.
class ApplicationScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property != ApplicationScriptProperty::kPageSizes)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        // The list is read-only, so a write is refused before anything is answered.
        if (!request->IsGetAccess()) {
            request->ReportError(kScriptReadOnlyPropertyError, property, {});
            return kScriptReadOnlyPropertyError;
        }
        request->AddReturnValue(target, property, PageSizeNames());
        return kNoError;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        if (method == ApplicationScriptMethod::kSaveDefaults)
            return SaveDefaults(request, method);
        if (method != ApplicationScriptMethod::kUndo && method != ApplicationScriptMethod::kRedo)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        const bool undo = method == ApplicationScriptMethod::kUndo;
        // The name is read before the step is taken, because afterwards the history would name a
        // different step.
        const VokString name = undo ? UndoHistory::GetUndoName() : UndoHistory::GetRedoName();
        // An empty history is a success without a return value, so scripts can tell it from a
        // failure.
        if (!(undo ? UndoHistory::CanUndo() : UndoHistory::CanRedo()))
            return kNoError;
        if (!(undo ? UndoHistory::Undo() : UndoHistory::Redo()))
            return kGenericFailure;
        ScriptData value;
        value.SetString(name);
        // The answer is filed under the method's own code, which is where ScriptDispatcher::Call
        // looks for results.
        request->AddReturnValue(target, method, value);
        return kNoError;
    }

private:
    /// The application's preferences and presets into the settings folder.
    static ErrorCode SaveDefaults(IScriptRequestData* request, ScriptID method)
    {
        const IDocumentFiles* files = AppServices::DocumentFiles();
        ISession* session = GetExecutionContextSession();
        // Saving needs the file service, a session and a settings folder; the first two are
        // dereferenced below.
        if (!files || !session || AppServices::SettingsFolder().empty()) {
            request->ReportError(kGenericFailure, method, "the program has no settings folder to save to");
            return kGenericFailure;
        }
        const DocumentFileResult saved
            = StoredDefaults::Save(*files, *session, StoredDefaults::FilePath(AppServices::SettingsFolder()));
        if (!saved) {
            request->ReportError(kGenericFailure, method, saved.error);
            return kGenericFailure;
        }
        return kNoError;
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(ApplicationScript, kApplicationScriptImpl);
HOST_IMPLEMENTATION(ApplicationScriptProvider, kApplicationScriptProviderImpl);
