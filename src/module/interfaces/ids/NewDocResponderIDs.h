#pragma once
// The responders that finish documents the host has just created or opened.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageSetupNewDocResponderImpl{0x599};
inline constexpr ImplementationID kMarginsColumnsNewDocResponderImpl{0x59f};
inline constexpr ImplementationID kBindingLocOpenDocResponderImpl{0x5ba};
inline constexpr ImplementationID kOverlapNewDocResponderImpl{0x575};
inline constexpr ImplementationID kOverlapOpenDocResponderImpl{0x576};
