#pragma once
// Implementation IDs of the host's own item-command classes.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageItemScrapImpl{0x10801};
