#include "app/resources/StringTables.h"

// Names of page sizes and of alternate layouts; ^1 is a page size's name.
QUIRE_TRANSLATIONS({
    {"Custom_2", "Custom"},
    {"^1 H", "^1 H"},
    {"^1 V", "^1 V"},
    {"DefaultNamedLayout", "Layout"},
});
