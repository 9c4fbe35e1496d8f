#pragma once
// IDs of the application's own services.

#include "host/base/IDs.h"

/// The messages of the host's own error codes.
inline constexpr ClassID kHostErrorStringServiceBoss{0x10201};
inline constexpr ImplementationID kHostErrorStringServiceImpl{0x20201};
/// The host's string table of error messages.
inline constexpr int32 kHostErrorStringTable = 1002;
