#pragma once
// What the application's script providers share in answering a request.

#include "host/scripting/IScriptRequestData.h"

#include <string>
#include <utility>

namespace AppScript {
/// Says what went wrong, for the request's sentence, and answers the code.
inline ErrorCode Fail(IScriptRequestData* request, ErrorCode error, ScriptID about, std::string detail = {})
{
    request->ReportError(error, about, std::move(detail));
    return error;
}
} // namespace AppScript
