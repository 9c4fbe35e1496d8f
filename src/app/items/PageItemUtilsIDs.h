#pragma once
// Implementations of the page scale and page list utilities.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageTransformUtilsImpl{0x201e0};
inline constexpr ImplementationID kPageItemListUtilsImpl{0x201e1};
