#pragma once
// The boss of the command that moves page items into another spread of their document; the
// page module implements it.

#include "host/base/IDs.h"

/// Item list: the page items; ITargetRefData: the spread they go to.
inline constexpr ClassID kMoveToSpreadCmdBoss{0x10880};
