/*
 * Supplies the texts of two profile name keys.
 */
#include "app/resources/StringTables.h"

QUIRE_TRANSLATIONS({
    {"kDefaultProfileName", "[Basic]"},
    {"kDigitalPublishingProfileName", "Digital Publishing"},
});
