#include "app/resources/StringTables.h"

// The undo names of the layout commands.
QUIRE_TRANSLATIONS({
    {"kSetLayoutPolicyCmdString", "Set Layout Policy"},
});
