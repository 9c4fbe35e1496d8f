#pragma once
// IDs of the page-insertion commands and of the data that page commands carry.

#include "host/base/IDs.h"

// Command bosses.
inline constexpr ClassID kNewPageCmdBoss{0x508};
inline constexpr ClassID kPrivateNewPageCmdBoss{0x52e};
inline constexpr ClassID kPrivateInsertPagesInSpreadCmdBoss{0x550};

// Implementations.
inline constexpr ImplementationID kPageCmdDataImpl{0x513};
inline constexpr ImplementationID kMovePageDataImpl{0x515};
inline constexpr ImplementationID kNewPageCmdImpl{0x516};
inline constexpr ImplementationID kPrivateNewPageCmdImpl{0x582};
inline constexpr ImplementationID kApplyMasterCmdDataImpl{0x58d};
inline constexpr ImplementationID kNewPageSetSpreadCmdImpl{0x587};
inline constexpr ImplementationID kPrivateInsertPagesInSpreadCmdImpl{0x5b4};

/// The message with which a new page's columns are noted, so that listeners lay them out.
inline constexpr int32 kNewPageColumnsMessage = 0x57c;
