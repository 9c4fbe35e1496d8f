#pragma once
// The host's command that makes a master spread in a document as a copy of another
// document's master spread: item list the source master, IObjectRefData the target
// document's root. After a successful run its item list holds the new master.

#include "host/base/IDs.h"

inline constexpr ClassID kCreateMasterSpreadCmdBoss{0x140f};
/// The same with a document spread as its source: the new master takes the next prefix letter
/// and the base name "Master".
inline constexpr ClassID kCreateMasterFromSpreadCmdBoss{0x1409};
