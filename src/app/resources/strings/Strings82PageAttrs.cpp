#include "host/base/VokString.h"

namespace {
// The undo names of the page attribute commands that are string keys.
[[maybe_unused]] const bool kPageAttrStrings = [] {
    StringTable::Add("OptionalPageCmdName", "Set Optional Page");
    StringTable::Add("PageColorLabelCmdName", "Set Page Color Label");
    return true;
}();
} // namespace
