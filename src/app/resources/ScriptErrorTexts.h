#pragma once
// What each script error tells the script, as the end of a sentence about a name.

#include "host/base/Types.h"

#include <string_view>

/// "is read-only", ...; empty for codes without one of their own.
std::string_view ScriptErrorText(ErrorCode error);
