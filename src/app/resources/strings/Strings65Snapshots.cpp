#include "host/base/VokString.h"

namespace {
// The undo names of the constraint and snapshot commands.
[[maybe_unused]] const bool kSnapshotStrings = [] {
    StringTable::Add("kSetLayoutConstraintsCmdString", "Set Layout Constraints");
    StringTable::Add("kSnapshotLayoutCmdString", "Snapshot Layout");
    StringTable::Add("kDeleteLayoutSnapshotCmdString", "Delete Layout Snapshot");
    StringTable::Add("kDeleteAllLayoutSnapshotsCmdString", "Delete All Layout Snapshots");
    StringTable::Add("kEnableSnapshotBlendingCmdString", "Set Snapshot Blending");
    return true;
}();
} // namespace
