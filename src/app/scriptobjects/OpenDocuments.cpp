/*
 * Keeps one registry for the whole process, with two lists: the open documents with their paths,
 * and the databases of closed ones. Add takes ownership, Close moves a database from the first
 * list to the second without destroying it, and CloseAll empties both. Static initialisation also
 * installs two hooks in ScriptWorkspace, through which it finds a document's workspace and learns
 * that a document is closed.
 */
#include "app/scriptobjects/OpenDocuments.h"

#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/ScriptWorkspace.h"

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    std::unique_ptr<IDataBase> db;
    std::filesystem::path path;
};

struct Registry {
    std::vector<Entry> open;
    std::vector<std::unique_ptr<IDataBase>> closed;
};

Registry& TheRegistry()
{
    // Built on first use, so it is ready even when a static initialiser elsewhere asks for it.
    static Registry registry;
    return registry;
}

// The pointer leads into the vector, so Add and Close can invalidate it. Use it at once and do not
// keep it.
Entry* Find(const IDataBase* db)
{
    auto& open = TheRegistry().open;
    auto it = std::find_if(open.begin(), open.end(), [db](const Entry& e) { return e.db.get() == db; });
    return it == open.end() ? nullptr : &*it;
}

// A document's objects find their workspace through the document node, and a closed
// document's objects are gone.
[[maybe_unused]] const bool kHooked = [] {
    ScriptWorkspace::SetDocumentFinder([](IDataBase* db) {
        if (OpenDocuments::IsClosed(db))
            return kInvalidUIDRef;
        InterfacePtr<IDocumentNode> node(QueryDocumentNode(db));
        return node ? node->GetWorkspaceRef() : kInvalidUIDRef;
    });
    ScriptWorkspace::SetClosedTest([](const IDataBase* db) { return OpenDocuments::IsClosed(db); });
    return true;
}();

} // namespace

IDataBase* OpenDocuments::Add(std::unique_ptr<IDataBase> db)
{
    if (!db)
        return nullptr;
    TheRegistry().open.push_back({std::move(db), {}});
    return TheRegistry().open.back().db.get();
}

int32 OpenDocuments::Count()
{
    return int32(TheRegistry().open.size());
}

IDataBase* OpenDocuments::At(int32 index)
{
    auto& open = TheRegistry().open;
    return index >= 0 && index < int32(open.size()) ? open[std::size_t(index)].db.get() : nullptr;
}

int32 OpenDocuments::IndexOf(const IDataBase* db)
{
    const Entry* entry = Find(db);
    return entry ? int32(entry - TheRegistry().open.data()) : -1;
}

std::filesystem::path OpenDocuments::PathOf(const IDataBase* db)
{
    const Entry* entry = Find(db);
    return entry ? entry->path : std::filesystem::path();
}

void OpenDocuments::SetPath(const IDataBase* db, std::filesystem::path path)
{
    if (Entry* entry = Find(db))
        entry->path = std::move(path);
}

bool OpenDocuments::Close(IDataBase* db)
{
    Registry& r = TheRegistry();
    const int32 index = IndexOf(db);
    if (index < 0)
        return false;
    UndoHistory::ForgetDataBase(db);
    // The database keeps its address when its owner moves, which lets IsClosed recognise it by
    // comparing pointers.
    r.closed.push_back(std::move(r.open[std::size_t(index)].db));
    r.open.erase(r.open.begin() + index);
    return true;
}

bool OpenDocuments::IsClosed(const IDataBase* db)
{
    const auto& closed = TheRegistry().closed;
    return db && std::any_of(closed.begin(), closed.end(), [db](const auto& c) { return c.get() == db; });
}

void OpenDocuments::CloseAll()
{
    Registry& r = TheRegistry();
    while (!r.open.empty())
        Close(r.open.back().db.get());
    // Comes before clear, which destroys the databases, so that the history holds on to none of
    // them.
    for (auto& db : r.closed)
        UndoHistory::ForgetDataBase(db.get());
    r.closed.clear();
}
