#pragma once
// IDs of what the application gives the page attribute commands: the optional-page flag of
// pages and commands, and the page item list utilities.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageItemListUtilsImpl{0x208c0};
/// IOptionalPageData stored with the page, and undone.
inline constexpr ImplementationID kPersistOptionalPageDataImpl{0x208c1};
/// IOptionalPageData of a command: not stored.
inline constexpr ImplementationID kOptionalPageDataImpl{0x208c2};
