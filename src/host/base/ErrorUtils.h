#pragma once
// The global error code: set by an operation that fails, read by its caller after each
// command it runs. It stays set until somebody clears it.

#include "host/base/Types.h"
#include "host/base/VokString.h"

#include <string>
#include <vector>

namespace ErrorUtils {
/// Sets the code with an optional message key and its ^1, ^2 parameters.
void VokSetGlobalErrorCode(
    ErrorCode code, const VokString* message = nullptr, const std::vector<std::string>* params = nullptr);
ErrorCode VokGetGlobalErrorCode();
/// The message given with the code, translated with its parameters; empty when none was given.
const VokString& VokGetGlobalErrorString();
void VokClearGlobalErrorCode();
/// Sets code unless an error is set already, so the first failure stays the one reported (a
/// sub-command that could not be made answers its code without setting it); answers code.
ErrorCode KeepFirstError(ErrorCode code);
} // namespace ErrorUtils
