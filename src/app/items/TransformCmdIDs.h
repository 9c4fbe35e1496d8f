#pragma once
// Implementations of the application's item transform and lock commands.

#include "host/base/IDs.h"

inline constexpr ImplementationID kTransformItemsCmdImpl{0x20901};
inline constexpr ImplementationID kTransformMatrixDataImpl{0x20902};
inline constexpr ImplementationID kLockItemsCmdImpl{0x20903};
inline constexpr ImplementationID kDuplicationStateImpl{0x20904};
