/*
 * Trims UTF-8 text by decoding one code point at a time and testing it for white space. The result
 * is a view into the caller's text, so it lasts only as long as that text.
 */
#include "host/base/UnicodeClass.h"

namespace {

// The code point that starts at s[i] and its length; a malformed byte is taken alone.
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length)
{
    const auto b = static_cast<unsigned char>(s[i]);
    length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text shrinks to one byte, which keeps s[i + k] in
    // range.
    if (i + length > s.size())
        length = 1;
    if (length == 1)
        return b;
    // The mask keeps the lead byte's payload: E3 80 80 starts as 3 and ends as 0x3000.
    char32_t c = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

} // namespace

bool UnicodeClass::IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

std::string_view UnicodeClass::TrimWhiteSpace(std::string_view utf8)
{
    std::size_t first = 0;
    while (first < utf8.size()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(DecodeAt(utf8, first, length)))
            break;
        first += length;
    }
    std::size_t end = first;
    // Only a non-space moves end, so inner spaces stay.
    for (std::size_t i = first; i < utf8.size();) {
        std::size_t length = 0;
        const bool space = IsWhiteSpace(DecodeAt(utf8, i, length));
        i += length;
        if (!space)
            end = i;
    }
    return utf8.substr(first, end - first);
}
