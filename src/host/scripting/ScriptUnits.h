#pragma once
// Lengths written with a unit, as scripts give them: "210mm", "2.5 cm", "8.5in", "12pt",
// "3p" (picas) and "3p6" (3 picas 6 points). A plain number is points.

#include "host/base/Geometry.h"

#include <optional>
#include <string_view>

namespace ScriptUnits {
using ::kPointsPerInch;
inline constexpr VokReal kPointsPerPica = 12.0;
inline constexpr VokReal kMillimetresPerInch = 25.4;

/// The length in points; nullopt for text that is no length or whose value is not finite.
std::optional<VokReal> ParseLength(std::string_view text);
} // namespace ScriptUnits
