#pragma once
// What the page and spread providers share in answering a request: the return value, the
// errors reported through the host's reporter, the owner of an object and the index base.

#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/ScriptData.h"

namespace ScriptSupport {
void Answer(IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value);

/// Each reports through the host's reporter and answers its error; without one the plain
/// error of the kind.
ErrorCode ReportParameter(IScriptRequestData* request, ScriptID property, ErrorCode error);
ErrorCode ReportMissing(IScriptRequestData* request, ScriptID property);
ErrorCode ReportBadValue(IScriptRequestData* request, ScriptID property, const ScriptData& value);
ErrorCode ReportReadOnly(IScriptRequestData* request, ScriptID property);

/// The object's owner; empty for no object.
InterfacePtr<IScript> QueryOwner(const IScript* object, const IScriptRequestData* request);
} // namespace ScriptSupport
