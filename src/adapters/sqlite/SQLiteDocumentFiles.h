#pragma once
// Document files as SQLite databases, in file layout 2:
//
//     meta(key TEXT PRIMARY KEY, value)                  layout (2), root_uid, next_uid
//     formats(plugin INTEGER PRIMARY KEY, major, minor)  the version of each plug-in's data
//     objects(uid INTEGER PRIMARY KEY, class INTEGER, streams BLOB)
//
// An object's streams are its record (StoredDocument). Files of layout 1 record no layout and
// keep one row for each stream, which open as well:
//
//     objects(uid INTEGER PRIMARY KEY, class INTEGER)
//     streams(uid INTEGER, impl INTEGER, data BLOB, PRIMARY KEY (uid, impl))

#include "app/document/DocumentFiles.h"

#include <memory>

std::unique_ptr<IDocumentFiles> CreateSQLiteDocumentFiles(DocumentFormat format = ProgramDocumentFormat());
