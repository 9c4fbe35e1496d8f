#pragma once
// Column edges that follow a margin box that changed size: column widths scale, gutters keep
// their width.

#include "host/base/Geometry.h"

#include <vector>

/// Whether the columns of edges (two per column) differ in width by the tolerance or more;
/// widthSum gets the sum of the column widths and gutterSum that of the gutters between them
/// (both 0 without columns). nullptr outputs are skipped.
bool16 ColumnsAreUneven(const std::vector<VokReal>& edges, VokReal* widthSum, VokReal* gutterSum);

/// Keeps the first edge and lays each following edge after the previous one at the distance
/// that separated them, times scale for a column's right edge and unchanged for a gutter.
void ScaleColumnWidths(std::vector<VokReal>& edges, const VokReal& scale);
