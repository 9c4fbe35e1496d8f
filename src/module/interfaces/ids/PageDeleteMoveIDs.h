#pragma once
// The commands that delete pages, move pages and carry page items from spread to spread,
// and the scrap item of pages.

#include "host/base/IDs.h"

// Boss classes.
inline constexpr ClassID kDeletePageCmdBoss{0x509};
inline constexpr ClassID kPrivateDeletePageCmdBoss{0x52f};
inline constexpr ClassID kMovePageCmdBoss{0x50a};
inline constexpr ClassID kPrivateMovePageCmdBoss{0x530};
inline constexpr ClassID kPrivateAddItemsToSpreadCmdBoss{0x54e};

// Implementations.
inline constexpr ImplementationID kDeletePageCmdImpl{0x512};
inline constexpr ImplementationID kMovePageCmdImpl{0x514};
inline constexpr ImplementationID kPagePageItemScrapImpl{0x51c};
inline constexpr ImplementationID kPrivateAddItemsToSpreadCmdImpl{0x51f};
inline constexpr ImplementationID kPrivateDeletePageCmdImpl{0x583};
inline constexpr ImplementationID kPrivateMovePageCmdImpl{0x584};

/// On the move commands: IBoolData, true until set. False leaves the binding locations and the
/// centring of the spreads a move changes to the caller, which sets them once all its moves are
/// made (the shuffle).
inline constexpr VokIID kMovePageRecentresDataIID{0x54a};
