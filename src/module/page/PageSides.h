#pragma once
// Which side of the spine a page falls on, from what its spread and the document's page
// set-up say about it.

#include "host/base/Types.h"

#include <functional>

/// How a page alone in a spread without a binding location is numbered.
struct LonePageNumbering {
    bool hasSectionList = false;
    int32 sectionCount = 0;
    /// The page's number from the section list; read only when there are sections.
    int32 pageNumber = 0;
};

struct PageSideFacts {
    int32 pagesPerSpread = 1;
    /// kLeftToRightBinding or kRightToLeftBinding.
    int32 binding = 0;
    bool masterSpread = false;
    int32 pagesInSpread = 0;
    int32 indexInSpread = 0;
    /// The spread's ISpreadBindingLocation; kBindingLocationUnset when it has none.
    int32 bindingLocation = -1;
    int32 documentIndex = -1;
};

/// kLeftPage, kUnsidedPage or kRightPage. numbering is asked only for a page alone in a
/// document spread without a binding location.
int32 PageSideOf(const PageSideFacts& facts, const std::function<LonePageNumbering()>& numbering);
