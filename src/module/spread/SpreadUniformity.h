#pragma once
// Whether a spread's pages can be regrouped freely: the commands that insert, move and shuffle
// pages keep island spreads and spreads of mixed page sizes together.

#include "host/base/Types.h"
#include "host/db/UIDRef.h"

class ISpread;

/// True for an island spread and for one whose pages differ in width or height; false for a
/// spread without pages and for nullptr.
bool16 IsSpreadNonUniform(const ISpread* spread);
/// The same for the spread at that reference; false when there is no spread there.
bool16 IsSpreadNonUniformAt(const UIDRef& spread);
