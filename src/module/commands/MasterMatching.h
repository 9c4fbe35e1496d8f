#pragma once
// Giving pages copied into another document a master of the same name there.

#include "host/db/UIDRef.h"

/// The master spread of target whose two name parts are those of sourceMaster in source; made
/// as a copy of sourceMaster when target has none (and recorded with the session's
/// duplication state). kInvalidUID when target keeps no masters or making one failed; the
/// failure's global error code stays for the caller.
UID FindOrCreateMatchingMaster(IDataBase* target, IDataBase* source, const UID& sourceMaster);
