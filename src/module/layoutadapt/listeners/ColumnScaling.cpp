/*
 * Measures column edges given as left and right pairs and stretches the columns while the gutters
 * stay as they are; both functions work on the passed numbers alone.
 */
#include "module/layoutadapt/listeners/ColumnScaling.h"

#include <cmath>

bool16 ColumnsAreUneven(const std::vector<VokReal>& edges, VokReal* widthSum, VokReal* gutterSum)
{
    const std::size_t n = edges.size() / 2;
    VokReal widths = 0;
    VokReal gutters = 0;
    bool16 uneven = kFalse;
    if (n > 0) {
        const VokReal first = edges[1] - edges[0];
        for (std::size_t i = 0; i < n; ++i) {
            const VokReal w = edges[2 * i + 1] - edges[2 * i];
            widths += w;
            if (std::abs(w - first) >= kRealTolerance)
                uneven = kTrue;
        }
        gutters = edges[2 * n - 1] - edges[0] - widths;
    }
    if (widthSum)
        *widthSum = widths;
    if (gutterSum)
        *gutterSum = gutters;
    return uneven;
}

void ScaleColumnWidths(std::vector<VokReal>& edges, const VokReal& scale)
{
    VokReal previousOld = edges.empty() ? 0 : edges[0];
    for (std::size_t j = 1; j < edges.size(); ++j) {
        // Distances are taken between old edges, so the old value is saved before it is
        // overwritten: 0, 100, 112, 212 at scale 1.5 become 0, 150, 162, 312.
        const VokReal distance = edges[j] - previousOld;
        previousOld = edges[j];
        edges[j] = edges[j - 1] + distance * (j % 2 == 1 ? scale : 1.0);
    }
}
