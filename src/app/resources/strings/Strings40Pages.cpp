#include "host/base/VokString.h"

namespace {
// The words of page names and page-range texts.
[[maybe_unused]] const bool kPageNameStrings = [] {
    StringTable::Add("kComma", ",");
    StringTable::Add("kDash", "-");
    StringTable::Add("kColon", ":");
    StringTable::Add("kAllPagesString", "All Pages");
    StringTable::Add("Section", "Section");
    return true;
}();
} // namespace
