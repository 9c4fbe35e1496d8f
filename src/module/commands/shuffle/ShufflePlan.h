#pragma once
// The plan by which pages are redistributed over spreads: from a start spread to the end
// of the document, which consecutive pages belong together on one spread.

#include "host/db/UIDRef.h"

class ISpread;

#include <boost/container/small_vector.hpp>

/// One spread to be.
struct SpreadPlacement {
    /// The page that opens the spread.
    UID firstPage = kInvalidUID;
    /// The consecutive document pages that belong on it.
    int32 pageCount = 0;
    /// Whether the spread that held the first page when planned kept its pages as they are.
    bool16 nonUniform = kFalse;
    /// The page index at the spine: 0 before the first page, 1 after it, or the stored value
    /// of a spread left as it is.
    int32 bindingLocation = 0;
};

/// Most plans are short: room for two spreads without an allocation.
using SpreadPlacements = boost::container::small_vector<SpreadPlacement, 2>;

struct ShufflePlan {
    /// The root of the start spread's database.
    UIDRef document;
    /// The data's pages per spread, or the document's page set-up value.
    int32 pagesPerSpread = 0;
    SpreadPlacements placements;
    /// The start spread's index in the spread list.
    int32 startIndex = 0;
    /// The spread after the end spread; kInvalidUID when the end spread was the last one.
    UID follower = kInvalidUID;
};

/// Fills plan from the document as it stands. False, with no placements, when the document
/// has no sections.
bool16 PlanPageShuffle(
    const UIDRef& startSpread, const UIDRef& endSpread, int32 pagesPerSpread, ShufflePlan& plan);

/// The location the binding-location command stores for the spread when given wanted: the
/// location worked out from its pages for kComputedBindingLocation, its page count for
/// kBindingLocationAtEnd or anything past its pages.
int32 BindingLocationToStore(const ISpread& spread, int32 wanted);

/// Whether the binding-location command, given wanted, would leave the spread as it is: its
/// location stored already and, where recentre is set, its reference point at the origin.
bool16 StandsAsBound(const ISpread& spread, int32 wanted, bool16 recentre);
