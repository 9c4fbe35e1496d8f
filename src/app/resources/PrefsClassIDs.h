#pragma once
// Boss classes of preference commands that the application defines for the page module.

#include "host/base/IDs.h"

/// Runs the module's transform panel command (its data and command implementations).
inline constexpr ClassID kSetTransformPanelPrefsCmdBoss{0x10301};
