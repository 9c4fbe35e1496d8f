#pragma once
// Where the preferences of a database's objects live. The application's defaults database
// answers the session's workspace; a document database answers what the document layer
// registers here, since documents hold their workspace themselves.

#include "host/db/UIDRef.h"

#include <functional>

namespace ScriptWorkspace {
/// Answers the workspace of a document database, or kInvalidUIDRef.
using DocumentFinder = std::function<UIDRef(IDataBase* db)>;
/// Answers the finder it replaces.
DocumentFinder SetDocumentFinder(DocumentFinder finder);
/// kInvalidUIDRef when the database has none.
UIDRef FindWorkspace(IDataBase* db);

/// Answers whether a document database has been closed: its objects count as deleted.
using ClosedTest = std::function<bool(const IDataBase* db)>;
void SetClosedTest(ClosedTest test);
bool IsClosed(const IDataBase* db);
} // namespace ScriptWorkspace
