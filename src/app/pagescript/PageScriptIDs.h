#pragma once
// IDs of the application's part of the page and spread script methods.

#include "host/base/IDs.h"

inline constexpr ImplementationID kScriptCoordinateUtilsImpl{0x20c80};
inline constexpr ImplementationID kMoveMasterSpreadCmdImpl{0x20c81};
