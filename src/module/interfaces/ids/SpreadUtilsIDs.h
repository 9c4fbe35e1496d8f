#pragma once
// IDs of the spread utilities.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadUtilsImpl{0x5cd};
