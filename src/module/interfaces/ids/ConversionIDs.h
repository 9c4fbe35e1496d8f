#pragma once
// IDs of the module's document validator and its conversion of older documents.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadValidatorImpl{0x5ce};
inline constexpr ImplementationID kSpreadConversionProviderImpl{0x51d};
