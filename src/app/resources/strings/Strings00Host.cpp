#include "app/resources/StringTables.h"
#include "app/services/AppServiceIDs.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/HostIDs.h"

// The host's error table: what went wrong, then what the user can do about it.
QUIRE_PLUGIN_STRINGS(kHostPluginID, kHostErrorStringTable,
    {
        {kGenericFailure, "The request cannot be carried out.",
            "Check that what the request names exists and lies within its limits."},
        {kCommandNotCreatedError, "The application cannot make the command for this request.",
            "Check that the page module is installed with the application."},
        {kMessageRoundsExhaustedError,
            "The layout did not settle after the change, so the change was undone.",
            "Try the change in smaller steps."},
        {kUnstorableTransformError, "The change would scale or move an item beyond what a document can hold.",
            "Give a smaller scale or resolution, or a position nearer the pasteboard."},
    });
