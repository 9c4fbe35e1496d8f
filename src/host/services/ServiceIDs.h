#pragma once
// IDs of the host's service machinery.

#include "host/base/IDs.h"

/// Providers of the messages of error codes (IErrorStringService).
inline constexpr ServiceID kErrorStringService{0x110};

inline constexpr ImplementationID kServiceLookupImpl{0x10201};
/// The provider half of an error-string service boss; the plug-in gives the other half.
inline constexpr ImplementationID kErrorStringServiceProviderImpl{0x10202};
