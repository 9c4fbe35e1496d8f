#pragma once
// The module's plug-in ID and the IDs of the spread and page model.

#include "host/base/IDs.h"
#include "host/om/VersionID.h"

inline constexpr PluginID kPageModelPluginID{0x501};
/// The format of the data the module stores in documents.
inline constexpr VersionID kPageModelFormatVersion{kPageModelPluginID, 11, 3};

// Boss classes.
inline constexpr ClassID kSpreadObjectBoss{0x501};
inline constexpr ClassID kPageObjectBoss{0x50f};

// Implementations.
inline constexpr ImplementationID kSpreadListImpl{0x501};
