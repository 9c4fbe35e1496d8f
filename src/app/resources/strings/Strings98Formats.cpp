#include "app/resources/StringTables.h"

// Where the user keeps custom page sizes, inside the settings folder.
QUIRE_TRANSLATIONS({
    {"kPageSizesFolderName", "Page Sizes"},
    {"CustomPageSizesFilename", "Custom Page Sizes.xml"},
});
