// Texts of the string keys that documents and their preferences translate.

#include "host/base/VokString.h"

namespace {
[[maybe_unused]] const bool kStrings = [] {
    // The default page: US Letter, in points.
    StringTable::Add("PageSizeWidthDefault", "612");
    StringTable::Add("PageSizeHeightDefault", "792");
    return true;
}();
} // namespace
