#pragma once
// What a drawing of spreads into files needs to know of the document: which spreads there are,
// and the part of each that a picture or page shows.

#include "app/views/FileDrawing.h"

#include <vector>

/// Whether the object is a spread or master spread.
bool IsDrawableSpread(const UIDRef& spread);
/// The document's spreads in order, master spreads left out.
std::vector<UID> DocumentSpreadUIDs(IDataBase* db);
/// In pasteboard coordinates: the pages (the spread's bounds when it has none), with their bleed
/// in the bleed mode and on output, their slug in the slug mode, and in the normal mode their
/// bleed and slug and a margin around them. A preview shows a point around the pages, so that
/// the pages' edges on every side fall inside it.
VokRect DrawnSpreadArea(const UIDRef& spread, DrawFileOptions::Mode mode, bool output);
