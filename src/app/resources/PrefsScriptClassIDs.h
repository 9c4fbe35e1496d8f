#pragma once
// The boss classes that carry the module's preference script providers.

#include "host/base/IDs.h"

inline constexpr ClassID kDocPrefsScriptProviderBoss{0x10f00};
inline constexpr ClassID kGridPrefsScriptProviderBoss{0x10f01};
inline constexpr ClassID kGuidePrefsScriptProviderBoss{0x10f02};
inline constexpr ClassID kMarginPrefsScriptProviderBoss{0x10f03};
inline constexpr ClassID kPasteboardPrefsScriptProviderBoss{0x10f04};
inline constexpr ClassID kViewPrefsScriptProviderBoss{0x10f05};
