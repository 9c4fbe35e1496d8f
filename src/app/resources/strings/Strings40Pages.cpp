#include "app/resources/StringTables.h"

// The words of page names and page-range texts.
QUIRE_TRANSLATIONS({
    {"kComma", ","},
    {"kDash", "-"},
    {"kColon", ":"},
    {"kAllPagesString", "All Pages"},
    {"Section", "Section"},
});
