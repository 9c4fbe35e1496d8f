#pragma once
// The pages of a document in order, read from its spread list and spreads, so that sections
// and masters follow the pages as they stand and not a cache of them.

#include "host/db/UIDRef.h"

/// Spread order, then page order within each spread; empty without a spread list.
UIDList DocumentPageOrder(IDataBase* db);
