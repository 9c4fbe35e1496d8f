#pragma once
// IDs of the document converter's services and of the host data it knows by number.

#include "host/base/IDs.h"

/// Providers of IConversionProvider, one for each plug-in whose stored format changed.
inline constexpr ServiceID kConversionProviderService{0x11100};
/// Providers of IValidator, asked to check a document.
inline constexpr ServiceID kDocumentValidatorService{0x11101};
/// Sent once an opened document whose data was converted can be instantiated; carries
/// IConversionSignalData.
inline constexpr ServiceID kConversionPhase2Signal{0x11102};

/// The provider half of a conversion-provider boss.
inline constexpr ImplementationID kConversionServiceProviderImpl{0x11100};
/// The provider half of a validator boss.
inline constexpr ImplementationID kValidatorServiceProviderImpl{0x11101};
/// Host data that gained a trailing int32 at the page module's format 1.13.
inline constexpr ImplementationID kHostLegacyCountImpl{0x1b8};
