#pragma once
// Which spread becomes current when the current one is deleted.

#include "host/db/UIDRef.h"

class IDocMasterSpreads;
class ISpreadList;

/// The nearest spread after the current one that is not deleted, else the nearest before
/// it; kInvalidUID when none survives. A current spread outside the list searches from 0.
UID FindReplacementSpread(const ISpreadList& spreads, UID current, const UIDList& deleted);

/// The same search over the master spreads; when every master spread goes, the document's
/// first spread.
UID FindReplacementMasterSpread(
    const IDocMasterSpreads& masters, const ISpreadList& spreads, UID current, const UIDList& deleted);
