#pragma once
// IDs of the host's page-size reading and of the unit list that measures its texts.

#include "host/base/IDs.h"

/// Every boss with a list of named page sizes provides this service.
inline constexpr ServiceID kPageSizeListsService{0x501};
/// The interface of such a list (the module's IPageSizes).
inline constexpr VokIID IID_IPAGESIZES{0x503};

/// The boss the page-size reader fills: its content handler and the three result lists.
inline constexpr ClassID kPageSizePresetHandlerBoss{0x11102};
/// Page-size lists read from the user's files (kPageSizeListsService providers too).
inline constexpr ServiceID kCustomPageSizeListsService{0x11103};

inline constexpr ImplementationID kStringListDataImpl{0x11102};
inline constexpr ImplementationID kPageSizeIntentDataImpl{0x11103};
inline constexpr ImplementationID kPageSizePresetUtilsImpl{0x11104};
