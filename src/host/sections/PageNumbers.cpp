#include "host/sections/ISectionInfo.h"

#include <array>
#include <string>

namespace {

std::string Roman(int32 number, bool upper)
{
    struct Symbol {
        int32 value;
        const char* upper;
        const char* lower;
    };
    static constexpr std::array<Symbol, 13> kSymbols{{{1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"},
        {400, "CD", "cd"}, {100, "C", "c"}, {90, "XC", "xc"}, {50, "L", "l"}, {40, "XL", "xl"},
        {10, "X", "x"}, {9, "IX", "ix"}, {5, "V", "v"}, {4, "IV", "iv"}, {1, "I", "i"}}};
    std::string out;
    for (const Symbol& s : kSymbols)
        for (; number >= s.value; number -= s.value)
            out += upper ? s.upper : s.lower;
    return out;
}

// A, B, ..., Z, AA, AB, ...: the letters count like digits without a zero.
std::string Letters(int32 number, bool upper)
{
    std::string out;
    for (; number > 0; number = (number - 1) / 26)
        out.insert(out.begin(), char((upper ? 'A' : 'a') + (number - 1) % 26));
    return out;
}

// Digits with the units ten, hundred and thousand inside each group of four, and the group
// units ten thousand and hundred million; a one before ten, hundred and thousand is left out.
std::string Kanji(int32 number)
{
    static constexpr std::array<const char*, 10> kDigits{
        "", "\u4e00", "\u4e8c", "\u4e09", "\u56db", "\u4e94", "\u516d", "\u4e03", "\u516b", "\u4e5d"};
    static constexpr std::array<const char*, 4> kUnits{"", "\u5341", "\u767e", "\u5343"};
    static constexpr std::array<const char*, 3> kGroups{"", "\u4e07", "\u5104"};
    constexpr int32 kGroupSize = 10000;
    std::string out;
    for (std::size_t group = 0; number > 0; ++group, number /= kGroupSize) {
        int32 four = number % kGroupSize;
        if (four == 0)
            continue;
        std::string text;
        for (std::size_t unit = 0; four > 0; ++unit, four /= 10) {
            const int32 digit = four % 10;
            if (digit == 0)
                continue;
            text.insert(
                0, std::string(digit == 1 && unit > 0 ? "" : kDigits[std::size_t(digit)]) + kUnits[unit]);
        }
        out.insert(0, text + kGroups[group]);
    }
    return out;
}

std::string Padded(int32 number, std::size_t width)
{
    std::string digits = std::to_string(number);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

} // namespace

VokString FormatPageNumber(int32 number, NumberingStyle style)
{
    if (number < 1)
        return std::to_string(number);
    switch (style) {
    case NumberingStyle::kUpperRoman:
        return Roman(number, true);
    case NumberingStyle::kLowerRoman:
        return Roman(number, false);
    case NumberingStyle::kUpperLetters:
        return Letters(number, true);
    case NumberingStyle::kLowerLetters:
        return Letters(number, false);
    case NumberingStyle::kKanji:
        return Kanji(number);
    case NumberingStyle::kThreeDigits:
        return Padded(number, 3);
    case NumberingStyle::kFourDigits:
        return Padded(number, 4);
    case NumberingStyle::kArabic:
        break;
    }
    return std::to_string(number);
}
