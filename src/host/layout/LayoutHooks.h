#pragma once
// Entry points that the page module hands to the host when it loads, so that the host can
// apply a snapshot operation, a layout policy or a blending mode to the pages selected in
// the active layout view. nullptr until the module sets them.

#include "host/base/Types.h"

using LayoutSnapshotHook = void (*)();
/// Takes a layout policy or a snapshot blending mode.
using LayoutModeHook = void (*)(int32);

extern LayoutSnapshotHook ts_SnapshotLayout;
extern LayoutSnapshotHook ts_DeleteLayoutSnapshot;
extern LayoutSnapshotHook ts_DeleteAllLayoutSnapshots;
extern LayoutModeHook ts_SetLayoutPolicy;
extern LayoutModeHook ts_EnableSnapshotBlending;
