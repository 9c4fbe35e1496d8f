#pragma once
// IDs of the commands that duplicate spreads and pages, and of their data.

#include "host/base/IDs.h"

// Command bosses.
inline constexpr ClassID kDuplicateSpreadCmdBoss{0x52a};
inline constexpr ClassID kCreateSpreadFromSpreadCmdBoss{0x52b};
inline constexpr ClassID kDuplicatePageCmdBoss{0x556};
inline constexpr ClassID kCreatePageFromPageCmdBoss{0x557};

// Implementations.
inline constexpr ImplementationID kDuplicateSpreadCmdImpl{0x524};
inline constexpr ImplementationID kDuplicateSpreadCmdDataImpl{0x579};
inline constexpr ImplementationID kCreateSpreadFromSpreadCmdImpl{0x57a};
inline constexpr ImplementationID kDuplicatePageCmdImpl{0x5bb};
inline constexpr ImplementationID kDuplicatePageCmdDataImpl{0x5bc};
inline constexpr ImplementationID kCreatePageFromPageCmdImpl{0x5bd};

/// IBoolData on the duplicate-spread command: true copies only the items that touch the
/// pages grown by the bleed or the slug.
inline constexpr VokIID IID_IPAGEAREAONLYDATA{0x54c};
