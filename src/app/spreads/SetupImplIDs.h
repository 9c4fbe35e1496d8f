#pragma once
// Implementation IDs of the application's part in new-document set-up and page deletion.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadChangeHookImpl{0x20b00};
inline constexpr ImplementationID kDeleteMasterSpreadCmdImpl{0x20b01};
