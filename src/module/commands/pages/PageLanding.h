#pragma once
// Where a moved or copied page lands. A page that lands at either end of a spread whose pages
// are shared out again first takes a spread of its own there: set down inside the neighbour's
// spread, it would lie under the items that reach past that spread's outer page, and the
// redistribution after it would carry them off with it.

#include "host/base/Geometry.h"
#include "host/base/Types.h"
#include "host/db/UIDRef.h"

#include <vector>

/// Puts the page at position (-1: the end) of the spread, through the move-page command with
/// keepItemsInPlace as its flag (false leaves the page placements to the caller) and the
/// binding side. A page landing at either end of a document spread, with pages shuffled and
/// no side asked for, goes to a spread of its own at that end instead (the one it has when it
/// is the only page of a spread, else a new one), unless the spread keeps its pages together
/// (an island, or pages of mixed sizes) and the page does not go to the end of the document.
/// Answers the error of the first command that failed.
ErrorCode LandPage(
    const UIDRef& page, const UIDRef& spread, int32 position, int32 side, bool16 keepItemsInPlace);

/// An item that reaches past the edges of the page it lies most on, and where its centre lies
/// in that page's own coordinates.
struct ItemPastPageEdge {
    UID page;
    UID item;
    VokPoint centre;
};

/// The items of the pages of the spreads from firstSpread on that reach past their page's
/// edges (guides left out). A page whose neighbour covers more of such an item than the page
/// itself, on the way through a spread, would leave it with that neighbour when the pages are
/// shared out; ReturnItemsToTheirPages puts them back.
std::vector<ItemPastPageEdge> RecordItemsPastPageEdges(IDataBase* db, int32 firstSpread);

/// Puts each recorded item back at its place on its page, on the page's spread when it has
/// left it; items and pages that are gone are passed over. Answers the first error.
ErrorCode ReturnItemsToTheirPages(IDataBase* db, const std::vector<ItemPastPageEdge>& items);
