#pragma once
// Implementation IDs of the host's own classes. They lie above the plug-ins' ranges.

#include "host/base/IDs.h"

inline constexpr PluginID kHostPluginID{0x1};
inline constexpr ImplementationID kSessionObjectModelImpl{0x10001};
