#pragma once
// IDs of the host's action and menu managers.

#include "host/base/IDs.h"

inline constexpr ImplementationID kActionManagerImpl{0x11107};
inline constexpr ImplementationID kMenuManagerImpl{0x11108};
inline constexpr ImplementationID kActionIDAllocatorImpl{0x11109};
inline constexpr ImplementationID kActionIDListDataImpl{0x1110a};
/// Action IDs that the allocator gives out start here.
inline constexpr ActionID kFirstDynamicActionID{0x10000};
