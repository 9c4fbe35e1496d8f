#pragma once
// Implementation IDs of the ruler preferences, their commands and the measurement units.

#include "host/base/IDs.h"

inline constexpr ImplementationID kRulersShownPrefsImpl{0x20f00};
inline constexpr ImplementationID kRulersShownCmdDataImpl{0x20f01};
inline constexpr ImplementationID kSetRulersShownCmdImpl{0x20f02};
inline constexpr ImplementationID kRulerCoordinatesPrefsImpl{0x20f03};
inline constexpr ImplementationID kRulerCoordinatesCmdDataImpl{0x20f04};
inline constexpr ImplementationID kSetRulerCoordinatesCmdImpl{0x20f05};

inline constexpr ImplementationID kOprbPrefsImpl{0x20f08};
inline constexpr ImplementationID kSetOprbPrefsCmdImpl{0x20f0a};
inline constexpr ImplementationID kSuolPrefsImpl{0x20f0b};
inline constexpr ImplementationID kSuolPrefsCmdDataImpl{0x20f0c};
inline constexpr ImplementationID kSetSuolPrefsCmdImpl{0x20f0d};
inline constexpr ImplementationID kOprbCmdValueImpl{0x20f0e};
inline constexpr ImplementationID kDocFeatureGateDataImpl{0x20f0f};
