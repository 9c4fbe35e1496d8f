#pragma once
// IDs of the layout preference families: their command bosses and implementations.
// Interface IDs are the kIID of each interface.

#include "host/base/IDs.h"

// Command bosses.
inline constexpr ClassID kSetPageSetupPrefsCmdBoss{0x512};
inline constexpr ClassID kSetZeroPointPrefCmdBoss{0x51a};
inline constexpr ClassID kSetZeroPointLockPrefCmdBoss{0x51b};
inline constexpr ClassID kSetMarginPrefsCmdBoss{0x51c};
inline constexpr ClassID kSetColumnPrefsCmdBoss{0x51d};
inline constexpr ClassID kSetPageLayoutPrefsCmdBoss{0x527};
inline constexpr ClassID kSetPasteboardPrefsCmdBoss{0x52c};

// Page setup. The C... IDs are not registered: they are what the setters mark dirty with.
inline constexpr ImplementationID kDocSetupCmdDataImpl{0x521};
inline constexpr ImplementationID kCPageSetupPrefsImpl{0x531};
inline constexpr ImplementationID kSessionPageSetupPrefsImpl{0x532};
inline constexpr ImplementationID kDocPageSetupPrefsImpl{0x533};
inline constexpr ImplementationID kSetPageSetupPrefsCmdImpl{0x534};
inline constexpr ImplementationID kFwdPageSetupPrefsImpl{0x5ee};

// Zero point.
inline constexpr ImplementationID kCZeroPointPrefsImpl{0x548};
inline constexpr ImplementationID kSessionZeroPointPrefsImpl{0x549};
inline constexpr ImplementationID kDocZeroPointPrefsImpl{0x54a};
inline constexpr ImplementationID kSetZeroPointPrefCmdImpl{0x54b};
inline constexpr ImplementationID kSetZeroPointLockPrefCmdImpl{0x54c};
inline constexpr ImplementationID kZeroPointPrefsCmdDataImpl{0x54d};

// Margins.
inline constexpr ImplementationID kCMarginPrefsImpl{0x54e};
inline constexpr ImplementationID kSessionMarginPrefsImpl{0x54f};
inline constexpr ImplementationID kDocMarginPrefsImpl{0x550};
inline constexpr ImplementationID kSetMarginPrefsCmdImpl{0x551};
inline constexpr ImplementationID kMarginPrefsCmdDataImpl{0x552};
inline constexpr ImplementationID kFwdMarginPrefsImpl{0x5ef};
inline constexpr ImplementationID kStyleSessionMarginPrefsImpl{0x5fc};

// Columns.
inline constexpr ImplementationID kCColumnPrefsImpl{0x553};
inline constexpr ImplementationID kSessionColumnPrefsImpl{0x554};
inline constexpr ImplementationID kDocColumnPrefsImpl{0x555};
inline constexpr ImplementationID kSetColumnPrefsCmdImpl{0x556};
inline constexpr ImplementationID kColumnPrefsCmdDataImpl{0x557};
inline constexpr ImplementationID kFwdColumnPrefsImpl{0x5f0};
inline constexpr ImplementationID kStyleSessionColumnPrefsImpl{0x5fb};

// Page layout.
inline constexpr ImplementationID kCPageLayoutPrefsImpl{0x5a4};
inline constexpr ImplementationID kSessionPageLayoutPrefsImpl{0x5a5};
inline constexpr ImplementationID kDocPageLayoutPrefsImpl{0x5a6};
inline constexpr ImplementationID kSetPageLayoutPrefsCmdImpl{0x5a7};
inline constexpr ImplementationID kPageLayoutPrefsCmdDataImpl{0x5a8};

// Pasteboard.
inline constexpr ImplementationID kSetPasteboardPrefsCmdImpl{0x5cf};
inline constexpr ImplementationID kSessionPasteboardPrefsImpl{0x5d0};
inline constexpr ImplementationID kCPasteboardPrefsImpl{0x5d1};
inline constexpr ImplementationID kDocPasteboardPrefsImpl{0x5d2};
inline constexpr ImplementationID kPasteboardColorsDataImpl{0x5df};
