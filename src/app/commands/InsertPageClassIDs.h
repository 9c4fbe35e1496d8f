#pragma once
// The application's command that inserts pages and shows the first of them.

#include "host/base/IDs.h"

inline constexpr ClassID kNewPageSetSpreadCmdBoss{0x10890};
