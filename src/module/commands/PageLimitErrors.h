#pragma once
// The errors of requests that would take a document or a spread beyond its page limits.

#include "host/base/ErrorUtils.h"
#include "host/base/VokString.h"

#include <string>
#include <vector>

/// Sets the global error code, with the message of the string key that names the limit (^1).
inline void FailWithLimit(ErrorCode code, const char* key, int32 limit)
{
    const VokString message = VokString::Key(key);
    const std::vector<std::string> params{std::to_string(limit)};
    ErrorUtils::VokSetGlobalErrorCode(code, &message, &params);
}
