#pragma once
// IDs of the spread utilities and of the spread-structure signal they send.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadUtilsImpl{0x5cd};

/// The signal manager that carries the spread-structure signal.
inline constexpr ClassID kSpreadStructureSignalMgrBoss{0x561};
/// Responders to a change of a document's spread structure answer this service.
inline constexpr ServiceID kSpreadStructureSignalService{0x503};
