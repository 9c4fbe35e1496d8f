/*
 * Supplies the command names and progress texts for duplicating spreads and pages.
 */
#include "app/resources/StringTables.h"

QUIRE_TRANSLATIONS({
    {"kDuplicateSpreadCmd", "Duplicate Spread"},
    {"kDuplicateSpreadsCmd", "Duplicate Spreads"},
    {"kDuplicatePageCmd", "Duplicate Page"},
    {"DuplicateSpreadsProgress", "Duplicating spreads"},
    {"DuplicatePagesProgress", "Duplicating pages"},
});
