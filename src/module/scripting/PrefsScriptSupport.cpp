/*
 * Finds the document behind a preference interface or a script object, and reads and answers
 * colours through the host's swatch utilities. The document found this way serves both as the
 * command target and as the list in which a swatch index counts. An empty document stands for the
 * application throughout.
 */
#include "module/scripting/PrefsScriptSupport.h"

#include "host/db/IDataBase.h"
#include "host/om/Boss.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/scripting/ScriptRequestSupport.h"

InterfacePtr<IDocumentNode> PrefsScript::QueryOwningDocument(const IVokUnknown* prefs)
{
    IDataBase* db = prefs ? ::GetDataBase(prefs) : nullptr;
    // A null prefs ends here as well, since db is then null. Past this test the root may still be
    // no document, in which case the returned pointer is empty.
    if (!db || db->GetRootUID() == kInvalidUID)
        return {};
    return InterfacePtr<IDocumentNode>(db, db->GetRootUID());
}

UIDRef PrefsScript::CommandTarget(const IDocumentNode* document)
{
    return document ? ::GetUIDRef(document) : UIDRef{};
}

UIDRef PrefsScript::OwnerTarget(const IScriptRequestData* request, const IScript* target)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    InterfacePtr<IScript> owner
        = utils ? utils->QueryScriptOwner(target, request->GetContext()) : InterfacePtr<IScript>();
    // The application's defaults database also has a root; only a document is a target.
    InterfacePtr<IDocumentNode> document(owner, IDocumentNode::kIID);
    return CommandTarget(document.get());
}

bool16 PrefsScript::IsMultiProperty(const IScriptRequestData* request)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    return utils ? utils->IsMultiPropertyAccess(request->GetContext()) : kFalse;
}

ErrorCode PrefsScript::ReportBadValue(IScriptRequestData* request, ScriptID property, VokReal value)
{
    // The host's reporter takes a ScriptData, so the plain number is wrapped first; ReportBadCount
    // does the same but keeps the value an integer.
    ScriptData rejected;
    rejected.SetVokReal(value);
    return ScriptSupport::ReportBadValue(request, property, rejected);
}

ErrorCode PrefsScript::ReportBadCount(IScriptRequestData* request, ScriptID property, int32 value)
{
    ScriptData rejected;
    rejected.SetInt32(value);
    return ScriptSupport::ReportBadValue(request, property, rejected);
}

// The index holds just for the list of the document passed in, so a command given it must target
// that document. Without the swatch utilities the result is -1.
int32 PrefsScript::SwatchIndex(UID color, const IDocumentNode* document)
{
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    return swatches ? swatches->FindSwatchIndex(color, document) : -1;
}

ErrorCode PrefsScript::AnswerColor(
    IScriptRequestData* request, IScript* target, ScriptID property, UID color, int32 index)
{
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    if (!swatches)
        return kGenericFailure;
    return swatches->AddColorReturnValue(request, target, property, color, index);
}

ErrorCode PrefsScript::SetColor(IScriptRequestData* request, IScript* target, ScriptID property,
    const std::function<ErrorCode(UID color)>& change)
{
    InterfacePtr<ISwatchUtils> swatches = QueryUtils<ISwatchUtils>();
    if (!swatches)
        return kGenericFailure;
    // Reading the value and changing the preference share one sequence, so an error returned from
    // either step takes back what was done before it.
    return ScriptSupport::InSequence([&]() -> ErrorCode {
        UID color = kInvalidUID;
        if (ErrorCode error = swatches->GetColorRequestValue(request, target, property, color);
            error != kNoError)
            return error;
        // A value that finds no swatch is an error of the value, never a silent success.
        if (color == kInvalidUID)
            return ReportParameter(request, property, kScriptBadParameterError);
        return change(color);
    });
}
