#pragma once
// Implementations of the application's layout assignment and layout grid.

#include "host/base/IDs.h"

inline constexpr ImplementationID kDocLayoutAssignmentImpl{0x20891};
inline constexpr ImplementationID kLayoutAssignmentUtilsImpl{0x20892};
inline constexpr ImplementationID kPageLayoutAssignmentImpl{0x20893};
inline constexpr ImplementationID kLayoutGridPrefsImpl{0x20894};
inline constexpr ImplementationID kLayoutGridDataImpl{0x20895};
inline constexpr ImplementationID kPageLayoutGridImpl{0x20896};
