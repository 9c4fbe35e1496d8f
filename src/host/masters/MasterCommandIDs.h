#pragma once
// The host's master commands.

#include "host/base/IDs.h"

/// Applies the master of its IApplyMasterCmdData to the pages of its item list.
inline constexpr ClassID kAssignMasterCmdBoss{0x140d};
