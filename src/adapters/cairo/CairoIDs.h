#pragma once
// IDs of the file port.

#include "host/base/IDs.h"

inline constexpr ClassID kCairoPortBoss{0x1615};
inline constexpr ImplementationID kCairoPortImpl{0x1060b};
