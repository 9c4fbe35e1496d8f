#include "app/resources/StringTables.h"

// The undo name of the pages-per-spread command.
QUIRE_TRANSLATIONS({
    {"change master attributes", "Change Master Attributes"},
});
