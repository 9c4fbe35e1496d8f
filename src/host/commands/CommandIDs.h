#pragma once
// Boss classes of the host's item commands.

#include "host/base/IDs.h"

/// Deletes the objects of its item list with their descendants: each leaves its parent first.
inline constexpr ClassID kDeleteItemsCmdBoss{0xf02};
/// Copies the items of its ICopyItemsCmdData, with their content and everything stored on
/// them, onto the end of a parent that may lie in another document. Afterwards its item list
/// holds the copies, in the order of the items.
inline constexpr ClassID kCopyItemsCmdBoss{0xf05};
/// Runs the commands of its ICommandListData in order, stopping at the first that fails.
inline constexpr ClassID kCompoundDeleteCmdBoss{0x1017};
/// Sets the bounds of its items (IBoundsCmdData).
inline constexpr ClassID kTransformBoundsCmdBoss{0x2c26};
/// Sets or changes the size of its items about an origin (IResizeItemsCmdData).
inline constexpr ClassID kResizeItemsCmdBoss{0x2c28};
/// Puts its items under the parent of ITargetRefData at the index of IInt32ValueData.
inline constexpr ClassID kParentItemsCmdBoss{0x10801};
/// Takes its items out of their parents; they stay in the database.
inline constexpr ClassID kUnparentItemsCmdBoss{0x10802};
/// Gives the ruler guides of its item list the owner of ITargetRefData (kInvalidUID: none);
/// with IBoolData true only guides without an owner take it.
inline constexpr ClassID kSetGuideOwnerCmdBoss{0x3315};
