#pragma once
// Bringing a document's spreads back into shape after script methods moved pages or spreads.

#include "host/base/Types.h"
#include "host/db/UIDRef.h"

/// Redistributes the document's pages over its spreads from the spread from (a null reference:
/// the first) to the last, as the document's pages per spread, island spreads and shuffle
/// setting allow; answers the command's error. A document without spreads has nothing to do.
ErrorCode ReshuffleDocumentPages(IDataBase* db, const UIDRef& from);
