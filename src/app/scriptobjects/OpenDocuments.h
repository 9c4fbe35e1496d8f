#pragma once
// The documents that the application holds open, in the order they were made or opened.
// A closed document leaves the list and the undo history at once, but its database lives on,
// closed, until the application ends: scripts may still hold its objects, which then count as
// deleted.

#include "host/db/IDataBase.h"

#include <filesystem>
#include <memory>

namespace OpenDocuments {
/// Keeps db open at the end of the list and answers it; nullptr for nullptr.
IDataBase* Add(std::unique_ptr<IDataBase> db);
int32 Count();
/// nullptr outside 0 to Count() - 1.
IDataBase* At(int32 index);
/// -1 when db is not open.
int32 IndexOf(const IDataBase* db);
/// The file the document was opened from or last saved to; empty for none.
std::filesystem::path PathOf(const IDataBase* db);
void SetPath(const IDataBase* db, std::filesystem::path path);
/// False when db is not open.
bool Close(IDataBase* db);
bool IsClosed(const IDataBase* db);
/// Closes and destroys every document, open or closed.
void CloseAll();
} // namespace OpenDocuments
