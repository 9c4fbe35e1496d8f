#pragma once
// The properties and methods that scripts reach on pages, behind the page provider.

#include "host/scripting/IScriptRequestData.h"

namespace PageScriptAccess {
/// Whether the code is one of the page's own properties.
bool IsPageProperty(ScriptID property);
/// Gets or sets one of them; a request that is neither a get nor a set answers kGenericFailure.
ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target);
/// Creates, deletes, moves or duplicates a page, or takes or deletes its layout snapshots;
/// false for a method that pages do not have. out is the method's result.
bool HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target, ErrorCode& out);
/// Moves or duplicates several pages in one call, for newer scripts; false when the request
/// is for the default handling, one target after the other.
bool HandleMethodOnObjects(
    ScriptID method, IScriptRequestData* request, const ScriptList& targets, ErrorCode& out);
} // namespace PageScriptAccess
