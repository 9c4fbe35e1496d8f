#pragma once
// Implementations of the page scale utility.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageTransformUtilsImpl{0x201e0};
