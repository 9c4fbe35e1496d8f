#pragma once
// IDs of the module's document validator and its conversion of older documents.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadValidatorImpl{0x5ce};
inline constexpr ImplementationID kSpreadConversionProviderImpl{0x51d};

// The repairs of converted preference data, once the document's objects can be made.
inline constexpr ImplementationID kSpreadViewPrefsPhase2ConversionImpl{0x509};
inline constexpr ImplementationID kPasteboardPrefsP2ConversionImpl{0x5f3};
inline constexpr ImplementationID kDocPageSizePrefsPhase2ConversionImpl{0x5c3};
