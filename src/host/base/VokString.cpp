/*
 * Implements the string's translation, parameter replacement, number reading and comparison,
 * together with the string tables behind translation. Texts live in one common table and in one
 * table per feature set, all of them function-local statics. Translate looks its key up through
 * StringTable::Find, which asks the current locale's feature set first.
 */
#include "host/base/VokString.h"
#include "host/locale/WLocaleSetting.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace {
using Texts = std::map<std::string, std::string, std::less<>>;

Texts& Table()
{
    static Texts table;
    return table;
}

std::map<uint8_t, Texts>& FeatureSetTables()
{
    static std::map<uint8_t, Texts> tables;
    return tables;
}

/// The number that text begins with after leading spaces; 0 when it begins with none.
template <class Number> Number LeadingNumber(std::string_view text)
{
    // Blank or empty text gives npos, which min turns into the end, so from_chars gets an empty
    // range and fails.
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    Number value = 0;
    // Text after the number is ignored, so "12pt" reads as 12. A leading plus sign or a value out
    // of range gives 0.
    if (std::from_chars(text.data() + first, text.data() + text.size(), value).ec != std::errc{})
        return 0;
    return value;
}
} // namespace

void StringTable::Add(std::string_view key, std::string_view text)
{
    Table().insert_or_assign(std::string(key), std::string(text));
}

void StringTable::AddForFeatureSet(uint8_t featureSet, std::string_view key, std::string_view text)
{
    FeatureSetTables()[featureSet].insert_or_assign(std::string(key), std::string(text));
}

// The pointer leads into the table itself, so adding the same key again changes the text it shows.
const std::string* StringTable::Find(std::string_view key)
{
    // A feature set that gives no texts of its own has no table, and none is made for it.
    const auto& tables = FeatureSetTables();
    if (const auto local = tables.find(WLocaleSetting::GetLocale().featureSet); local != tables.end())
        if (const auto it = local->second.find(key); it != local->second.end())
            return &it->second;
    const auto it = Table().find(key);
    return it == Table().end() ? nullptr : &it->second;
}

void VokString::Translate()
{
    if (!fTranslatable)
        return;
    if (const std::string* text = StringTable::Find(fText))
        fText = *text;
    // Cleared even when no entry was found, so a second call does not look the text up again.
    fTranslatable = false;
}

void VokString::ReplaceParameters(const std::vector<std::string>& params)
{
    std::string out;
    out.reserve(fText.size());
    for (std::size_t i = 0; i < fText.size(); ++i) {
        const char c = fText[i];
        // A marker has a single digit: ^12 is parameter 1 followed by a 2. A marker beyond the
        // list stays in the text, and inserted text is not searched for further markers.
        if (c == '^' && i + 1 < fText.size() && fText[i + 1] >= '1' && fText[i + 1] <= '9') {
            const std::size_t n = std::size_t(fText[i + 1] - '1');
            if (n < params.size()) {
                out += params[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    fText = std::move(out);
}

double VokString::GetAsDouble() const
{
    return LeadingNumber<double>(fText);
}

int32_t VokString::GetAsInteger() const
{
    return LeadingNumber<int32_t>(fText);
}

bool VokString::IsEqual(const VokString& o, bool caseless, bool trimmed) const
{
    auto trim = [trimmed](std::string_view s) {
        if (!trimmed)
            return s;
        const auto first = s.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return std::string_view();
        // For "  ab " first is 2 and the last match is 3, which gives length 2.
        return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    };
    const std::string_view a = trim(fText), b = trim(o.fText);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (caseless) {
            // The cast matters because tolower is undefined for negative values, which bytes of
            // UTF-8 text can be where char is signed.
            x = char(std::tolower(static_cast<unsigned char>(x)));
            y = char(std::tolower(static_cast<unsigned char>(y)));
        }
        if (x != y)
            return false;
    }
    return true;
}
