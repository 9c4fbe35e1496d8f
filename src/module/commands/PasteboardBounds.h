#pragma once
// The rectangle of a spread with its pasteboard.

#include "host/base/Geometry.h"

class ISpread;

/// The spread's rectangle including its pasteboard, in the spread's inner coordinates.
/// Changes nothing; kZeroRect for a nil spread.
VokRect CalcSpreadPasteboardBounds(ISpread* spread);
