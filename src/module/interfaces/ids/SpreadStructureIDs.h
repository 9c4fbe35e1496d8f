#pragma once
// The spread-structure signal: sent when spreads or pages come, go or change places.

#include "host/base/IDs.h"

inline constexpr ServiceID kSpreadStructureSignalService{0x503};
/// Carries ISignalMgr and, as the document, ITargetRefData.
inline constexpr ClassID kSpreadStructureSignalMgrBoss{0x561};
