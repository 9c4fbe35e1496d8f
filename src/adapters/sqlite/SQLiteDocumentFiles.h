#pragma once
// Document files as SQLite databases:
//
//     meta(key TEXT PRIMARY KEY, value)                  root_uid, next_uid
//     formats(plugin INTEGER PRIMARY KEY, major, minor)  the version of each plug-in's data
//     objects(uid INTEGER PRIMARY KEY, class INTEGER)
//     streams(uid INTEGER, impl INTEGER, data BLOB, PRIMARY KEY (uid, impl)) WITHOUT ROWID

#include "app/document/DocumentFiles.h"

#include <memory>

std::unique_ptr<IDocumentFiles> CreateSQLiteDocumentFiles(DocumentFormat format = ProgramDocumentFormat());
