#pragma once
// Implementations of the utilities that the layout rules ask: a page's guides and the kinds
// of items.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageGuideUtilsImpl{0x20e80};
inline constexpr ImplementationID kItemKindUtilsImpl{0x20e81};
