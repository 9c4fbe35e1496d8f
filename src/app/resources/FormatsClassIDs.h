#pragma once
// Boss classes of the converter's providers, the validators and the custom page sizes.

#include "host/base/IDs.h"

inline constexpr ClassID kSpreadConversionProviderBoss{0x11100};
inline constexpr ClassID kSpreadValidatorBoss{0x11101};
