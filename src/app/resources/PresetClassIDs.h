/*
 * Numbers the boss classes of the document presets in one run, 0x11000 to 0x11005, so the next
 * must not collide with another header's.
 */
#pragma once
// The application's boss classes of the document presets.

#include "host/base/IDs.h"

inline constexpr ClassID kDocNewDocUsingStyleCmdBoss{0x11000};
inline constexpr ClassID kSaveDocumentStyleDataCmdBoss{0x11001};
inline constexpr ClassID kDocStylesNewWSResponderBoss{0x11002};
inline constexpr ClassID kWorkspaceSignalMgrBoss{0x11003};
inline constexpr ClassID kDocStyleScriptProviderBoss{0x11004};
inline constexpr ClassID kDocStylesPhase2ConversionBoss{0x11005};
