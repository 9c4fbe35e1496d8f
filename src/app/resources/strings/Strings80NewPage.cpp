#include "app/resources/StringTables.h"

// The undo names of the page-making commands that are string keys.
QUIRE_TRANSLATIONS({
    {"kApplyMasterCmdString", "Apply Master"},
});
