#pragma once
// IDs of the file port.

#include "host/base/IDs.h"

inline constexpr ClassID kCairoPortBoss{0x1615};
inline constexpr ImplementationID kCairoPortImpl{0x1060b};
/// The file port as a screen: it answers IScreenPort, so that pages, guides and grids draw as a
/// window shows them.
inline constexpr ClassID kCairoScreenPortBoss{0x10a01};
