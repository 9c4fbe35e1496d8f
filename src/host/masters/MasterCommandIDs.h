#pragma once
// The host's master commands.

#include "host/base/IDs.h"

/// Applies the master of its IApplyMasterCmdData to the pages of its item list.
inline constexpr ClassID kAssignMasterCmdBoss{0x140d};

/// Deletes the master spreads of its item list with all they hold; the pages that show them
/// are left without a master. Announced on the document's subject, on the master spreads'
/// protocol, while the masters still exist and again when they are gone.
inline constexpr ClassID kDeleteMasterSpreadCmdBoss{0x1405};
/// Moves the master spreads of its item list before the master spread of its ITargetRefData
/// (kInvalidUID: to the end), keeping their order.
inline constexpr ClassID kMoveMasterSpreadCmdBoss{0x140c};
