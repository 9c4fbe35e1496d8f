#pragma once
// Classes of Unicode characters, for text that UTF-8 strings hold.

#include <string_view>

namespace UnicodeClass {
/// White space: the ASCII spaces, tabs and line ends, and the Unicode space separators.
bool IsWhiteSpace(char32_t c);
/// The text without the white space at either end.
std::string_view TrimWhiteSpace(std::string_view utf8);
} // namespace UnicodeClass
