#pragma once
// Implementation IDs of the host's own item-command classes.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageItemScrapImpl{0x10801};
/// IDeletionGuard stored with its object: not blocked until set.
inline constexpr ImplementationID kDeletionGuardImpl{0x10803};
