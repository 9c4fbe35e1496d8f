#pragma once
// IDs of the application's master spreads and of the page structure rules.

#include "host/base/IDs.h"

inline constexpr ClassID kMasterSpreadBoss{0x1401};

inline constexpr ImplementationID kDocMasterSpreadsImpl{0x21401};
inline constexpr ImplementationID kMasterSpreadNamingImpl{0x21402};
inline constexpr ImplementationID kPageMasterInfoImpl{0x21407};
inline constexpr ImplementationID kPageStructureUtilsImpl{0x20832};
