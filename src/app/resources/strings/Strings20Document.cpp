#include "app/resources/StringTables.h"

// Texts of the string keys that documents and their preferences translate.
QUIRE_TRANSLATIONS({
    // The default page: US Letter, in points.
    {"PageSizeWidthDefault", "612"},
    {"PageSizeHeightDefault", "792"},
});
