#pragma once
// Where an item that lies on none of a spread's pages goes when the spread's pages are laid out
// again or copied into a spread whose pages run the other way: it belongs with the page it lies
// nearest and keeps its distance from that page.

#include "host/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace OffPagePlacement {

/// The index of the page the item belongs with: the one it overlaps most, else the one whose
/// edge lies nearest, and on a tie the one whose side it spans more of; -1 without pages.
inline int32 NearestPage(const std::vector<VokRect>& pages, const VokRect& item)
{
    // The length that [a0, a1] and [b0, b1] share; negative for the gap between them.
    auto shared
        = [](VokReal a0, VokReal a1, VokReal b0, VokReal b1) { return std::min(a1, b1) - std::max(a0, b0); };
    int32 best = -1;
    VokReal bestOverlap = 0;
    VokReal bestSpan = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const VokRect& page = pages[i];
        const VokReal w = shared(item.left, item.right, page.left, page.right);
        const VokReal h = shared(item.top, item.bottom, page.top, page.bottom);
        // An area for an overlap, else minus the distance between the two.
        const VokReal overlap
            = w > 0 && h > 0 ? w * h : -std::hypot(std::max<VokReal>(-w, 0), std::max<VokReal>(-h, 0));
        const VokReal span = std::max(w, h);
        const bool better = overlap > bestOverlap + kRealTolerance
            || (std::abs(overlap - bestOverlap) <= kRealTolerance && span > bestSpan + kRealTolerance);
        if (best < 0 || better) {
            best = int32(i);
            bestOverlap = overlap;
            bestSpan = span;
        }
    }
    return best;
}

/// How far the item moves across when its page goes from `from` to `to` in a spread whose
/// pages now run the other way. An item wholly beside the page goes to the page's other side at
/// the same distance, so that it stays clear of the page's neighbours, which have changed sides
/// too; any other keeps its place against the page's left edge, as the page's own items do.
inline VokReal ShiftAcross(const VokRect& from, const VokRect& to, const VokRect& item)
{
    if (item.right <= from.left + kRealTolerance)
        return to.right + (from.left - item.right) - item.left;
    if (item.left >= from.right - kRealTolerance)
        return to.left - (item.left - from.right) - item.right;
    return to.left - from.left;
}

} // namespace OffPagePlacement
