#pragma once
// IDs of the page attribute commands, the move-column-guide command, the current page and
// spread commands and the page size command.

#include "host/base/IDs.h"

// Command bosses.
inline constexpr ClassID kSetPageSizeCmdBoss{0x502};
inline constexpr ClassID kSetSpreadCmdBoss{0x50b};
inline constexpr ClassID kSetPageMarginsCmdBoss{0x50c};
inline constexpr ClassID kSetPageColumnsCmdBoss{0x50d};
inline constexpr ClassID kSetColumnGutterCmdBoss{0x50e};
inline constexpr ClassID kMoveColumnGuideCmdBoss{0x515};
inline constexpr ClassID kSetOptionalPageCmdBoss{0x535};
inline constexpr ClassID kSetPageCmdBoss{0x53a};
inline constexpr ClassID kSetPageColumnsValidCmdBoss{0x552};
inline constexpr ClassID kSetPageColorLabelCmdBoss{0x57b};
/// Created by no code of the module; a class of the application's number range.
inline constexpr ClassID kSetPageMarginsValidCmdBoss{0x108c0};

// Implementations.
inline constexpr ImplementationID kSetSpreadCmdImpl{0x517};
inline constexpr ImplementationID kSetPageSizeCmdImpl{0x522};
inline constexpr ImplementationID kSetPageMarginsCmdImpl{0x526};
inline constexpr ImplementationID kSetPageColumnsCmdImpl{0x529};
inline constexpr ImplementationID kSetColumnGutterCmdImpl{0x52b};
inline constexpr ImplementationID kMoveColumnGuideCmdImpl{0x539};
inline constexpr ImplementationID kMoveColumnGuideCmdDataImpl{0x53a};
inline constexpr ImplementationID kSetPageCmdImpl{0x596};
inline constexpr ImplementationID kSetPageMarginsValidCmdImpl{0x5b6};
inline constexpr ImplementationID kSetPageColumnsValidCmdImpl{0x5b7};
inline constexpr ImplementationID kSetSpreadCommandDataImpl{0x5f5};
inline constexpr ImplementationID kSetPageColorLabelCmdImpl{0x5fd};
inline constexpr ImplementationID kSetOptionalPageCmdImpl{0x2221f};

/// The protocol of the current page of a layout view.
inline constexpr VokIID kCurrentPageProtocol{0x1d04b};
/// The protocol of the page size command's broadcast.
inline constexpr VokIID kPageSizeBroadcastProtocol{0x2c20};
/// The change that the workspace's zero-point subscribers hear after a page size change.
inline constexpr ClassID kPageSizeZeroPointChange{0x51a};
