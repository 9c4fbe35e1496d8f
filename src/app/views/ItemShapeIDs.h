#pragma once
// IDs of the application's shapes and of the boss that provides the page module's draw handler.

#include "host/base/IDs.h"

/// Carries the page module's draw-event handler and files it under kPageShapeDrawService.
inline constexpr ClassID kPageShapeDrawServiceBoss{0x10a00};

inline constexpr ImplementationID kSpreadLayerShapeImpl{0x20a00};
inline constexpr ImplementationID kFrameShapeImpl{0x20a01};
inline constexpr ImplementationID kGuideShapeImpl{0x20a02};
