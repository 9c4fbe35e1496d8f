#pragma once
// Frames hold their content: an item inside a frame is not carried to another spread alone.

#include "host/base/IDs.h"

inline constexpr ImplementationID kContentHolderImpl{0x20b80};
