/*
 * Keeps one error code and message in a function-local static that the setters replace and the
 * getters read.
 */
#include "host/base/ErrorUtils.h"

namespace {
struct GlobalError {
    ErrorCode code = kNoError;
    VokString message;
};

GlobalError& State()
{
    static GlobalError state;
    return state;
}
} // namespace

void ErrorUtils::VokSetGlobalErrorCode(
    ErrorCode code, const VokString* message, const std::vector<std::string>* params)
{
    GlobalError& s = State();
    s.code = code;
    s.message = message ? *message : VokString{};
    // Translate swaps the whole text for the table's entry, so parameters filled in before it
    // would spoil the key lookup or be overwritten.
    s.message.Translate();
    if (params)
        s.message.ReplaceParameters(*params);
}

ErrorCode ErrorUtils::VokGetGlobalErrorCode()
{
    return State().code;
}

const VokString& ErrorUtils::VokGetGlobalErrorString()
{
    return State().message;
}

void ErrorUtils::VokClearGlobalErrorCode()
{
    State() = GlobalError{};
}

ErrorCode ErrorUtils::KeepFirstError(ErrorCode code)
{
    if (code != kNoError && VokGetGlobalErrorCode() == kNoError)
        VokSetGlobalErrorCode(code);
    return code;
}
