#pragma once
// What the page-insertion commands share with the commands that move and regroup pages.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"

class ISpread;

/// The island flag of a spread: an IBoolData under this ID. An island keeps its pages when
/// pages are regrouped.
inline constexpr VokIID IID_IISLANDSPREADDATA{0x52f};

/// True for an island spread and for one whose pages differ in width or height; false for a
/// spread without pages.
bool16 IsSpreadNonUniform(const ISpread* spread);
bool16 IsSpreadNonUniformAt(const UIDRef& spread);
