/*
 * Holds the single definition of each hook, null until code elsewhere assigns it.
 */
#include "host/layout/LayoutHooks.h"

LayoutSnapshotHook ts_SnapshotLayout = nullptr;
LayoutSnapshotHook ts_DeleteLayoutSnapshot = nullptr;
LayoutSnapshotHook ts_DeleteAllLayoutSnapshots = nullptr;
LayoutModeHook ts_SetLayoutPolicy = nullptr;
LayoutModeHook ts_EnableSnapshotBlending = nullptr;
