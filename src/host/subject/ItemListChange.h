#pragma once
// Announcing that a command changed each object of its list.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"

class ICommand;

/// Announces change by command, on protocol, on the document of items' database, with data
/// that lists each of items as added.
void AnnounceListedItems(const UIDList& items, ClassID change, VokIID protocol, ICommand* command);
