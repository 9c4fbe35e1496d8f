#include "app/resources/StringTables.h"

// The undo names of the page attribute commands that are string keys.
QUIRE_TRANSLATIONS({
    {"OptionalPageCmdName", "Set Optional Page"},
    {"PageColorLabelCmdName", "Set Page Color Label"},
});
