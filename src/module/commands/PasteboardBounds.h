#pragma once
// The rectangle of a spread with its pasteboard.

#include "host/base/Geometry.h"

class ISpread;

/// The spread's rectangle including its pasteboard, in the spread's inner coordinates: at
/// least one design page about the spread's reference point (two for facing pages) grown by
/// the bleed, every page grown by the larger of its bleed and slug, the document's pasteboard
/// margins around that, and the items on the pasteboard, each side reaching out at most twenty
/// times the rectangle's size (an item farther out sets that side at five times the size).
/// Changes nothing; kZeroRect for a nil spread. reference, when given, takes the spread's
/// reference point (GetSpreadReferencePoint), which the bounds are laid about.
VokRect CalcSpreadPasteboardBounds(const ISpread* spread, VokPoint* reference = nullptr);
