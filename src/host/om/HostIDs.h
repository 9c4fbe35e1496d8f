#pragma once
// Implementation IDs of the host's own classes. They lie above the plug-ins' ranges.
//
// Host and application IDs that no plug-in names are given out by concern, 0x100 each:
//   host implementations 0x10000 + area, application implementations 0x20000 + area,
//   application boss classes 0x10000 + area;
//   areas: 0x000 session, 0x100 items and layers, 0x200 services, 0x300 documents and
//   preferences, 0x400 sections and masters, 0x500 document files, 0x600 drawing,
//   0x700 scripting, 0x800 commands and signals, 0x900 item transforms, 0xa00 spread and
//   page drawing, 0xb00 new-document set-up and page deletion, 0xc00 script objects,
//   0xd00 duplication, 0xe00 layout adaptation, 0xf00 preference scripting, 0x1000 presets,
//   0x1100 older formats and custom page sizes, 0x1200 page styles.

#include "host/base/IDs.h"

inline constexpr PluginID kHostPluginID{0x1};
inline constexpr ImplementationID kSessionObjectModelImpl{0x10001};
