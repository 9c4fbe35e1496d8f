#include "app/resources/StringTables.h"

// Texts of the string keys that documents and their preferences translate.
QUIRE_TRANSLATIONS({
    // The default page: US Letter, in points.
    {"PageSizeWidthDefault", "612"},
    {"PageSizeHeightDefault", "792"},
});

// Metric locales: A4 (210 by 297 mm), in points.
QUIRE_FEATURE_SET_TRANSLATIONS(1,
    {
        {"PageSizeWidthDefault", "595.2755905511811"},
        {"PageSizeHeightDefault", "841.8897637795276"},
    });
