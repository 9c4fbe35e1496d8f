#pragma once
// IDs of the application's part in redistributing pages: the island flag of spreads, the
// shuffle gate, and the boss of the pages-per-spread command.

#include "host/base/IDs.h"

inline constexpr ImplementationID kIslandSpreadDataImpl{0x208a0};
inline constexpr ImplementationID kShuffleGateUtilsImpl{0x208a1};

/// Gives each listed spread a number of pages; what creates it lies with the application.
inline constexpr ClassID kSetPagesPerSpreadCmdBoss{0x108a0};
