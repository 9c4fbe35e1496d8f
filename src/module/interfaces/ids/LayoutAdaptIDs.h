#pragma once
// IDs of layout adaptation.

#include "host/base/IDs.h"

inline constexpr ClassID kSetLayoutPolicyCmdBoss{0x582};

inline constexpr ImplementationID kLayoutObjectImpl{0x563};
inline constexpr ImplementationID kSetLayoutPolicyCmdImpl{0x22220};
inline constexpr ImplementationID kSetLayoutPolicyCmdDataImpl{0x22221};
