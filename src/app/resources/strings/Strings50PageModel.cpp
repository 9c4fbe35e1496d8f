#include "app/resources/StringTables.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Messages raised with the page module's errors; ^1 and ^2 are the limits concerned.
QUIRE_TRANSLATIONS({
    {"CantExceedPubPageLimit", "A document can have at most ^1 pages."},
    {"CantExceedSpreadPageLimit", "A spread can have at most ^1 pages."},
    {"CantSetPageSizeError", "A page's width and height must lie between ^1 and ^2 points."},
    {"CantFitPageMarginsError",
        "The margins of ^1 take ^2 points across and ^3 down, more than a page of ^4 x ^5 points holds: "
        "make them smaller first."},
});

// The page module's error table: what went wrong, then what the user can do about it.
QUIRE_PLUGIN_STRINGS(kPageModelPluginID, kPageModelErrorStringTable,
    {
        {kCantExceedPubPageLimitError, "The document cannot hold that many pages.",
            "Insert fewer pages, or split the document in two."},
        {kCantExceedSpreadPageLimitError, "The spread cannot hold that many pages.",
            "Insert the pages into another spread, or into a new one."},
        {kCantDeleteLastSpreadError, "The only spread of a document cannot be deleted.",
            "Add another spread first, or delete some of its pages instead."},
        {kCantMoveItemsToSpreadError, "The items cannot be moved to that spread.",
            "Move items only to a spread of their own document."},
        {kCantDeleteEveryPageError, "A document must keep at least one page.",
            "Leave at least one page when you delete pages."},
        {kCantSetPageSizeError, "The page size lies outside the sizes a page can have.",
            "Choose a width and a height between the smallest and the largest page size."},
        {kPageOrSpreadDeletePendingError, "The page or spread is being deleted already.",
            "Let the deletion finish, or undo it first."},
    });
