#pragma once
// What the page-insertion commands share with the commands that move and regroup pages.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"

class ISpread;

/// True for an island spread and for one whose pages differ in width or height; false for a
/// spread without pages.
bool16 IsSpreadNonUniform(const ISpread* spread);
bool16 IsSpreadNonUniformAt(const UIDRef& spread);
