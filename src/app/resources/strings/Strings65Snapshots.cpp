#include "app/resources/StringTables.h"

// The undo names of the constraint and snapshot commands.
QUIRE_TRANSLATIONS({
    {"kSetLayoutConstraintsCmdString", "Set Layout Constraints"},
    {"kSnapshotLayoutCmdString", "Snapshot Layout"},
    {"kDeleteLayoutSnapshotCmdString", "Delete Layout Snapshot"},
    {"kDeleteAllLayoutSnapshotsCmdString", "Delete All Layout Snapshots"},
    {"kEnableSnapshotBlendingCmdString", "Set Snapshot Blending"},
});
