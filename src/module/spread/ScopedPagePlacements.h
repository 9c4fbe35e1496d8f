#pragma once
// The page placements of a command that may turn pages from left-hand into right-hand pages
// or back: made, the guard records where the pages of the document's spreads from firstSpread
// on stand; Apply, after the change succeeded, moves the items of each page whose side changed
// so that they keep their distance from the page's margins; the records are released on
// every way out.

#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpreadUtils.h"

class IDataBase;

class ScopedPagePlacements {
public:
    /// Records nothing for nullptr or a database without spreads.
    ScopedPagePlacements(IDataBase* db, int32 firstSpread);
    ~ScopedPagePlacements();
    ScopedPagePlacements(const ScopedPagePlacements&) = delete;
    ScopedPagePlacements& operator=(const ScopedPagePlacements&) = delete;

    /// Moves the items, then releases the records: a second call moves nothing. An error of
    /// the move stays the global error for the caller to test.
    void Apply();

private:
    InterfacePtr<ISpreadUtils> fUtils;
    PagePlacementList fRecords;
};
