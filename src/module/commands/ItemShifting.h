#pragma once
// Page items follow their pages: when pages leave or enter a spread the pages and items on one
// side move to close the gap or open room, and a spread's contents move as one. The moves of
// some items go through the host's transform command, locked items unlocked for it and locked
// again; a spread's contents move by one offset without it. Nothing here raises an error.
// Rectangles are in spread coordinates.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/items/ItemManipulator.h"

#include <vector>

class ISpread;

/// Translates items (pages included) by delta in spread coordinates; locked, the locked ones
/// among them, end locked again. The commands' results are left to the global error code.
void MoveItemsWithPages(const UIDList& items, const UIDList& locked, const VokPoint& delta);

/// Translates each item by delta in spread coordinates, locked ones too, setting each matrix as
/// the transform command sets it for such a move, all worked out before any is stored. A matrix
/// that cannot be stored sets the command's error and moves nothing.
void TranslateItems(const UIDList& items, const VokPoint& delta);
/// As TranslateItems, given the inner-to-spread matrix of each of the items that has a
/// transform, in their order.
void TranslateItems(const UIDList& items, const std::vector<VokMatrix>& innerToSpread, const VokPoint& delta);

/// Translates everything on the spread, its pages and locked items included, by delta as
/// TranslateItems does; nothing for a delta whose components are both below the tolerance.
void ShiftSpreadItems(const UIDRef& spread, const VokPoint& delta);

/// Called while the page at pageIndex is still on the spread and about to leave it: the side
/// with fewer pages and items moves to close the gap. removedPageItems, an empty list on the
/// spread's database, receives the page's own UID and the items on it (each layer's from the
/// top of the stacking order down), and, when it is the spread's only page, the items on no page.
void ShiftItemsForRemovedPage(ISpread* spread, int32 pageIndex, UIDList* removedPageItems);

/// Called before pages of newPagesSize (width, height) enter the spread at position (0 to its
/// page count): the side with fewer pages and items moves away to open room. Answers the
/// region the new pages are to occupy, unbounded along the axis the pages do not run in
/// (both axes for a spread without pages, where nothing moves).
VokRect ShiftItemsForInsertedPages(ISpread* spread, int32 position, const VokPoint& newPagesSize);

/// The point about which the spread is laid out: the binding point's x for a facing-pages
/// spread of sided pages, else the centre of its pages. (0, 0) for nil or a spread without pages.
VokPoint GetSpreadReferencePoint(const ISpread* spread);
/// The point on the spine: on the edge of the page at the spread's binding location. (0, 0)
/// for nil or a spread without pages.
VokPoint GetSpreadBindingPoint(const ISpread* spread);

/// Widens a rectangle of the spread's coordinates until it reaches every item it visits; a
/// guide adds a small box about its position, a page guide nothing. The rectangle is the caller's.
class MyPageItemCollector final : public ItemManipulator {
public:
    MyPageItemCollector(const UIDRef& spread, VokRect* bounds)
        : fSpread(spread)
        , fBounds(bounds)
    {
    }
    bool16 Manipulate(IHierarchy* item) override;

private:
    UIDRef fSpread;
    VokRect* fBounds;
};
