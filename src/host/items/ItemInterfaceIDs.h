#pragma once
// IDs of host item interfaces that no plug-in names by number: only boss tables use them.

#include "host/base/IDs.h"

inline constexpr VokIID IID_IITEMCONTEXT{0x10201};
inline constexpr VokIID IID_IVISITORHELPER{0x10202};
inline constexpr VokIID IID_IITEMHIDDENDATA{0x10204};
inline constexpr VokIID IID_IACTIVECONTEXT{0x10205};
