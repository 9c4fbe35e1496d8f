#pragma once
// The message of an error code, from the error-string service of the plug-in that owns it.

#include "host/base/IDs.h"
#include "host/base/VokString.h"

namespace ErrorStrings {
/// The plug-in whose error-string service knows the code; kInvalidPlugin when none does.
PluginID FindOwner(ErrorCode code);
/// The message of the code; empty when no plug-in knows it.
VokString GetErrorString(ErrorCode code);
/// What the user can do about it; empty when the owner gives no description.
VokString GetErrorDescription(ErrorCode code);
} // namespace ErrorStrings
