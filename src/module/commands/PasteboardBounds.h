#pragma once
// The rectangle of a spread with its pasteboard.

#include "host/base/Geometry.h"

class IDataBase;
class ISpread;

/// What a spread's pasteboard bounds take from its document, the same for every spread of it:
/// worked out once for a walk over the spreads that changes none of the document's settings.
struct PasteboardSettings {
    /// Whether the document has a page set-up, and half the design area it gives about the
    /// reference point, grown by the bleed.
    bool hasSetup = false;
    VokReal across = 0;
    VokReal down = 0;
    VokReal bleedAcross = 0;
    VokReal bleedDown = 0;
    /// The pasteboard margins, a negative horizontal one read as one design page.
    VokReal h = 0;
    VokReal v = 0;
    /// How far each page reaches out: the larger of its bleed and slug on each side.
    VokRect outset = kZeroRect;
};
PasteboardSettings DocumentPasteboardSettings(IDataBase* db);

/// The spread's rectangle including its pasteboard, in the spread's inner coordinates: at
/// least one design page about the spread's reference point (two for facing pages) grown by
/// the bleed, every page grown by the larger of its bleed and slug, the document's pasteboard
/// margins around that, and the items on the pasteboard, each side reaching out at most twenty
/// times the rectangle's size (an item farther out sets that side at five times the size).
/// Changes nothing; kZeroRect for a nil spread. reference, when given, takes the spread's
/// reference point (GetSpreadReferencePoint), which the bounds are laid about.
VokRect CalcSpreadPasteboardBounds(const ISpread* spread, VokPoint* reference = nullptr);
/// The same with the document's settings given.
VokRect CalcSpreadPasteboardBounds(
    const ISpread* spread, VokPoint* reference, const PasteboardSettings& settings);
