#pragma once
// What the application's script providers share in answering a request.

#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/ScriptData.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"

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

/// The file path the request gives as its direct parameter: a string that is not empty and
/// holds no NUL byte, which the system would take as the end of the name.
inline ErrorCode ReadPath(IScriptRequestData* request, ScriptID method, std::string& out)
{
    ScriptData value;
    VokString text;
    if (request->GetRequestValue(ScriptMethod::kDirectParameter, value) != kNoError
        || value.GetString(text) != kNoError || text.IsEmpty())
        return Fail(
            request, kScriptBadParameterError, method, "give the file's path as a string that is not empty");
    if (text.GetText().find('\0') != std::string::npos)
        return Fail(request, kScriptBadParameterError, method,
            "the file's path holds a NUL byte: give a path without one");
    out = text.GetText();
    return kNoError;
}
} // namespace AppScript
