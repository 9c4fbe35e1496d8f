#pragma once
// The content of a page as its layout rules see it: the union of its items' bounds, seeded
// with a rectangle, in page coordinates; mirrored about the page's centre; and grown to meet
// the page on its nearest side, so that it is symmetric about the page's centre.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

/// seed united with the bounds of each item that is not a ruler guide, each mapped by its
/// inner-to-spread matrix and then by toPage.
VokRect ItemsBoundsUnion(const UIDList& items, const VokRect& seed, const VokMatrix& toPage);
/// The rectangle from 2p - r.rightBottom to 2p - r.leftTop.
VokRect MirrorRectThroughPoint(const VokRect& r, const VokPoint& p);
/// r grown on every side by its smallest distance to an edge of page.
VokRect GrowToNearestEdge(const VokRect& r, const VokRect& page);
