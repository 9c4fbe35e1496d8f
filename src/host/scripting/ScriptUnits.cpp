#include "host/scripting/ScriptUnits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

struct UnitName {
    std::string_view name;
    VokReal points;
};

constexpr std::array kUnits{
    UnitName{"pt", 1.0},
    UnitName{"in", ScriptUnits::kPointsPerInch},
    UnitName{"mm", ScriptUnits::kPointsPerInch / ScriptUnits::kMillimetresPerInch},
    UnitName{"cm", 10.0 * ScriptUnits::kPointsPerInch / ScriptUnits::kMillimetresPerInch},
    UnitName{"p", ScriptUnits::kPointsPerPica},
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A number at the start of s, which is consumed; nullopt when there is none.
std::optional<VokReal> TakeNumber(std::string_view& s)
{
    VokReal value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    s.remove_prefix(std::size_t(end - s.data()));
    return value;
}

} // namespace

std::optional<VokReal> ScriptUnits::ParseLength(std::string_view text)
{
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::optional<VokReal> number = TakeNumber(s);
    if (!number)
        return std::nullopt;
    s = Trim(s);
    VokReal points = *number;
    if (!s.empty()) {
        const UnitName* unit = nullptr;
        for (const UnitName& u : kUnits)
            if (s.substr(0, u.name.size()) == u.name) {
                unit = &u;
                break;
            }
        if (!unit)
            return std::nullopt;
        s.remove_prefix(unit->name.size());
        points = *number * unit->points;
        // Picas may carry points after the "p": "3p6".
        if (unit->name == "p" && !s.empty()) {
            std::optional<VokReal> extra = TakeNumber(s);
            if (!extra)
                return std::nullopt;
            points += *extra;
        }
        if (!Trim(s).empty())
            return std::nullopt;
    }
    if (!std::isfinite(points))
        return std::nullopt;
    return negative ? -points : points;
}
