#include "app/resources/StringTables.h"

// The undo names of the shuffle, binding and island spread commands, which are string keys.
QUIRE_TRANSLATIONS({
    {"Shuffle Pages", "Shuffle Pages"},
    {"Set Page Binding", "Set Page Binding"},
    {"Set Binding Location", "Set Binding Location"},
    {"Toggle Island Spread", "Toggle Island Spread"},
});
