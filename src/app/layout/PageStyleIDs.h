#pragma once
// Boss classes and implementations of the page styles.

#include "host/base/IDs.h"

inline constexpr ClassID kPageStyleBoss{0x11200};
inline constexpr ClassID kApplyPageStyleCmdBoss{0x11201};

inline constexpr ImplementationID kPageStyleScriptImpl{0x21200};
inline constexpr ImplementationID kApplyPageStyleCmdImpl{0x21201};
