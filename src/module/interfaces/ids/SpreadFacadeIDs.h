/*
 * Declares the spread facade's implementation ID as a compile-time constant.
 */
#pragma once

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadFacadeImpl{0x50d};
