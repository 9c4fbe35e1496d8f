#pragma once
// Implementation IDs of the ruler preferences, their commands and the measurement units.

#include "host/base/IDs.h"

inline constexpr ImplementationID kRulersShownPrefsImpl{0x20f00};
inline constexpr ImplementationID kRulersShownCmdDataImpl{0x20f01};
inline constexpr ImplementationID kSetRulersShownCmdImpl{0x20f02};
inline constexpr ImplementationID kRulerCoordinatesPrefsImpl{0x20f03};
inline constexpr ImplementationID kRulerCoordinatesCmdDataImpl{0x20f04};
inline constexpr ImplementationID kSetRulerCoordinatesCmdImpl{0x20f05};
inline constexpr ImplementationID kMeasurementSystemListImpl{0x20f06};
inline constexpr ImplementationID kUnitOfMeasureImpl{0x20f07};
