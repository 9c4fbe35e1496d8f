#pragma once
// Which pages a change of a master page reaches: the pages based on it whose bounds, seen
// through their master overlay, are the master page's rectangle, and, for pages that follow
// their master, the pages based on those in turn.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <vector>

class IVokUnknown;

/// Keeps the pages that follow their master (removing the others with their matrices) and
/// appends the pages that depend on each kept master page, to any depth. pages and matrices
/// run in parallel; answers the number of pages left.
int32 PropagateMasterChange(
    const IVokUnknown* document, const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices);

/// Appends every page of the document's spreads and other master spreads whose master page is
/// page pageIndex of masterSpread and whose bounds, through with × its overlay matrix, are
/// masterRect; that product goes to matrices. allBased, when given, gets every page based on
/// that master page, whatever its bounds.
void CollectDependentPages(const IVokUnknown* document, UID masterSpread, int32 pageIndex,
    const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices, const VokMatrix& with,
    UIDList* allBased);

/// The same for the pages of one spread or master spread, given by any interface of its boss.
void CollectDependentPagesInSpread(const IVokUnknown* spread, UID masterSpread, int32 pageIndex,
    const VokRect& masterRect, UIDList& pages, std::vector<VokMatrix>& matrices, const VokMatrix& with,
    UIDList* allBased);
