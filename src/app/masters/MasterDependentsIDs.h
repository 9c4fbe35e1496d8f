/*
 * Implementation IDs that tie the two classes of MasterDependents.cpp to their registration.
 */
#pragma once

#include "host/base/IDs.h"

inline constexpr ImplementationID kMasterDependentsListImpl{0x208b0};
inline constexpr ImplementationID kMasterSpreadUtilsImpl{0x208b1};
