#pragma once
// What the application's script providers share in answering a request.

#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/ScriptData.h"

#include <string>
#include <utility>

namespace AppScript {
/// Says what went wrong, for the request's sentence, and answers the code.
inline ErrorCode Fail(IScriptRequestData* request, ErrorCode error, ScriptID about, std::string detail = {})
{
    request->ReportError(error, about, std::move(detail));
    return error;
}

/// The value the request gives for the parameter, kept in held; nullptr when it gives none
/// (or nil).
inline const ScriptData* Given(const IScriptRequestData* request, ScriptID code, ScriptData& held)
{
    held.Clear();
    return request->GetRequestValue(code, held) == kNoError && !held.IsEmpty() ? &held : nullptr;
}
} // namespace AppScript
