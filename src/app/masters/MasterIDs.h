#pragma once
// IDs of the application's master spreads and of the page structure rules.

#include "host/base/IDs.h"

inline constexpr ClassID kMasterSpreadBoss{0x1401};

inline constexpr ImplementationID kDocMasterSpreadsImpl{0x20401};
inline constexpr ImplementationID kMasterSpreadNamingImpl{0x20402};
inline constexpr ImplementationID kPageMasterInfoImpl{0x20403};
inline constexpr ImplementationID kPageStructureUtilsImpl{0x20404};
