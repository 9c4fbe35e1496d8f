#pragma once
// What a restored database must hold before anything walks it: a tree of objects, lists that
// name objects of their kind, and masters that do not come back to themselves.

#include "app/document/DocumentFiles.h"

/// An empty error when db's objects hang together; else what is wrong with them.
DocumentFileResult CheckDocumentStructure(const IDataBase& db);
