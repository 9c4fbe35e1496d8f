#pragma once
// IDs of the data the application keeps on spreads.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadBindingLocationImpl{0x20420};
