#include "module/page/PageDefaults.h"

// The document's column and margin preferences are read here once they are on its
// workspace; until then every page starts from the preferences' own defaults.
ColumnDefaults DocumentColumnDefaults(IDataBase*)
{
    return {};
}

VokRect DocumentMarginDefaults(IDataBase*)
{
    return kDefaultPageMargins;
}
