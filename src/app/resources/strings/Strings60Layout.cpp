#include "host/base/VokString.h"

namespace {
// The undo names of the layout commands.
[[maybe_unused]] const bool kLayoutStrings = [] {
    StringTable::Add("kSetLayoutPolicyCmdString", "Set Layout Policy");
    return true;
}();
} // namespace
