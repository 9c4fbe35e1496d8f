#pragma once
// The largest side of a page. A margin, a bleed or slug side and a pasteboard margin are at
// most as wide: a wider bleed or slug leaves a spread too large to draw at any zoom, and wider
// pasteboard margins would take the spreads of a long document beyond the positions a
// document holds.

#include "host/base/Geometry.h"

#include <string>

/// The largest side of a page, in points: 216 in.
inline constexpr VokReal kMaxPageSide = 15552.0;

/// The largest side as a message gives it: "15552 pt", and with inches "15552 pt (216 in)".
inline std::string MaxPageSideText(bool inches = false)
{
    const std::string points = std::to_string(int32(kMaxPageSide)) + " pt";
    return inches ? points + " (" + std::to_string(int32(kMaxPageSide / 72)) + " in)" : points;
}
