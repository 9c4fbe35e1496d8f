#pragma once
// IDs of the page's columns and margins and of their command data.

#include "host/base/IDs.h"

inline constexpr ImplementationID kPageMarginsImpl{0x51a};
inline constexpr ImplementationID kPageMarginsCmdDataImpl{0x527};
inline constexpr ImplementationID kPageColumnsImpl{0x528};
inline constexpr ImplementationID kPageColumnsCmdDataImpl{0x52a};
inline constexpr ImplementationID kColumnGutterCmdDataImpl{0x52c};
inline constexpr ImplementationID kCMarginsImpl{0x52d};
