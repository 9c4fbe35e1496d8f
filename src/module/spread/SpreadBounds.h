#pragma once
// Whether a spread keeps bounds of its own or answers the ones its pages and items give.

class IGeometry;

/// False for a spread's geometry that stores no bounds, and so answers the bounds worked out
/// from its pages and items; true for one that stores them, and for any other geometry.
bool HoldsOwnSpreadBounds(const IGeometry& geometry);
