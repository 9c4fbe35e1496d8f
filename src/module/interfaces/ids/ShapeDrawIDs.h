#pragma once
// IDs of the module's shapes and of its draw-event handler.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageShapeImpl{0x505};
inline constexpr ImplementationID kSpreadShapeImpl{0x518};
inline constexpr ImplementationID kPageShapeDrawServiceImpl{0x52f};
inline constexpr ImplementationID kPageShapeDrawHandlerImpl{0x530};
