/*
 * Adds the blocked-deletion message and its advice to the host error table that Strings00Host.cpp
 * also fills.
 */
#include "app/resources/StringTables.h"
#include "app/services/AppServiceIDs.h"
#include "host/commands/IDeletionGuard.h"
#include "host/om/HostIDs.h"

QUIRE_PLUGIN_STRINGS(kHostPluginID, kHostErrorStringTable,
    {
        {kDeletionBlockedError, "This object cannot be deleted now.",
            "Finish or undo what holds it, then delete it again."},
    });
