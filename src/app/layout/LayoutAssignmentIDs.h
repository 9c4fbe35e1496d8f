#pragma once
// Implementations of the application's layout assignment.

#include "host/base/IDs.h"

inline constexpr ImplementationID kDocLayoutAssignmentImpl{0x20891};
inline constexpr ImplementationID kLayoutAssignmentUtilsImpl{0x20892};
inline constexpr ImplementationID kPageLayoutAssignmentImpl{0x20893};
