#pragma once
// What a new page's columns and margins start from: the document's column and margin
// preferences, or the preferences' own defaults where the document has none.

#include "host/base/Geometry.h"

class IDataBase;

struct ColumnDefaults {
    int32 count = 1;
    VokReal gutter = 12.0;
    int32 direction = 0;
};

/// The margins of a new page, left, top, right and bottom.
inline constexpr VokRect kDefaultPageMargins{36.0, 36.0, 36.0, 36.0};

ColumnDefaults DocumentColumnDefaults(IDataBase* db);
VokRect DocumentMarginDefaults(IDataBase* db);
