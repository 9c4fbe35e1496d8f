#include "adapters/sqlite/SQLiteDocumentFiles.h"

#include "adapters/WritePath.h"
#include "adapters/sqlite/SQLite.h"
#include "app/document/StoredDocument.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The layout the program writes. Layout 1, which files saved before it have, kept each stream
// in a row of its own: streams(uid INTEGER, impl INTEGER, data BLOB, PRIMARY KEY (uid, impl)).
constexpr int64 kLayout = 2;
constexpr const char* kSchema = R"(
    CREATE TABLE meta(key TEXT PRIMARY KEY, value);
    CREATE TABLE formats(plugin INTEGER PRIMARY KEY, major, minor);
    CREATE TABLE objects(uid INTEGER PRIMARY KEY, class INTEGER, streams BLOB);
)";
constexpr const char* kRootKey = "root_uid";
constexpr const char* kNextKey = "next_uid";
constexpr const char* kLayoutKey = "layout";
// How often a fresh name for the file being written is tried before giving up.
constexpr int32 kTemporaryNameTries = 16;
// Rows written by one insert statement (three parameters a row, far below SQLite's limit).
constexpr std::size_t kRowsPerInsert = 100;

/// A row that does not hold what the document needs.
class FileContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ErrnoText()
{
    return std::error_code(errno, std::generic_category()).message();
}

// Makes the file's or folder's contents durable before the rename that publishes them.
bool Sync(const fs::path& path, bool folder)
{
#ifdef _WIN32
    (void)path;
    (void)folder;
    return true;
#else
    const int fd = ::open(path.c_str(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

// A file being written is left behind when its save is killed. One that has not been written
// to for this long is no save still running, whose file would be changing.
constexpr auto kStaleTemporaryAge = std::chrono::hours(1);

// Whether name is that of a file being written for target: "." target ".", one to eight
// lower-case hexadecimal digits, ".tmp".
bool IsTemporaryName(const std::string& name, const std::string& target)
{
    const std::string head = "." + target + ".", tail = ".tmp";
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail))
        return false;
    const std::string_view digits
        = std::string_view(name).substr(head.size(), name.size() - head.size() - tail.size());
    return digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// Removes the files that saves of target which were killed left beside it. Any failure is
// ignored: they only take space.
void RemoveStaleTemporaries(const fs::path& target)
{
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string name = target.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!IsTemporaryName(it->path().filename().string(), name) || !it->is_regular_file(ignored))
            continue;
        const auto written = it->last_write_time(ignored);
        if (!ignored && now - written > kStaleTemporaryAge)
            fs::remove(it->path(), ignored);
    }
}

// The file being written until it replaces the target: in the same folder, so that the
// rename is atomic, and hidden.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
    {
        std::random_device random;
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        for (int32 i = 0; i < kTemporaryNameTries; ++i) {
            const fs::path candidate = folder
                / fs::path(".")
                      .concat(target.filename().native())
                      .concat(".")
                      .concat(HexID(random()).substr(2))
                      .concat(".tmp");
            if (std::FILE* f = std::fopen(candidate.string().c_str(), "wbx")) {
                std::fclose(f);
                fPath = candidate;
                return;
            }
            if (errno != EEXIST)
                break;
        }
        throw std::runtime_error(ErrnoText());
    }
    ~TemporaryFile()
    {
        if (!fPath.empty()) {
            std::error_code ignored;
            fs::remove(fPath, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& Path() const { return fPath; }
    void Replace(const fs::path& target)
    {
        if (!Sync(fPath, false))
            throw std::runtime_error(ErrnoText());
        std::error_code error;
        // The file that is replaced keeps who may read it.
        const fs::file_status old = fs::status(target, error);
        if (!error && fs::is_regular_file(old))
            fs::permissions(fPath, old.permissions(), error);
        fs::rename(fPath, target, error);
        if (error)
            throw std::runtime_error(error.message());
        fPath.clear();
        // The new name is in place once the folder is synced too; failing that, the file is
        // already whole under one name or the other.
        Sync(target.parent_path().empty() ? fs::path(".") : target.parent_path(), true);
    }

private:
    fs::path fPath;
};

// Inserts rows into table ("name(column, ...)") kRowsPerInsert at a time, one statement of many
// rows each, so that running a statement costs once a batch instead of once a row.
// bind(statement, first parameter, row) binds the row's columns from that parameter on.
template <typename Row, typename BindRow>
void InsertRows(
    SQLiteConnection& db, const std::string& table, int columns, const std::vector<Row>& rows, BindRow bind)
{
    const auto statement = [&](std::size_t count) {
        std::string row = "(?";
        for (int c = 1; c < columns; ++c)
            row += ", ?";
        row += ")";
        std::string sql = "INSERT INTO " + table + " VALUES " + row;
        for (std::size_t r = 1; r < count; ++r)
            sql += ", " + row;
        return std::make_unique<SQLiteStatement>(db, sql.c_str());
    };
    std::unique_ptr<SQLiteStatement> insert;
    std::size_t prepared = 0; // the rows insert takes
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerInsert) {
        const std::size_t count = std::min(kRowsPerInsert, rows.size() - first);
        if (count != prepared) {
            insert = statement(count);
            prepared = count;
        }
        for (std::size_t r = 0; r < count; ++r)
            bind(*insert, int(r) * columns + 1, rows[first + r]);
        insert->Step();
        insert->Reset();
    }
}

void WriteRows(const StoredDocument& stored, const fs::path& file)
{
    SQLiteConnection db(file.string(), SQLiteConnection::Mode::kReadWrite);
    // The file is not the document until it is renamed: it needs no journal, and is synced once.
    db.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
    db.Execute(kSchema);
    db.Execute("BEGIN");
    {
        SQLiteStatement meta(db, "INSERT INTO meta(key, value) VALUES (?, ?)");
        for (auto [key, value] :
            {std::pair{kLayoutKey, kLayout}, std::pair{kNextKey, int64(stored.next.Get())},
                std::pair{kRootKey, int64(stored.root.Get())}}) {
            meta.Bind(1, std::string(key));
            meta.Bind(2, value);
            meta.Step();
            meta.Reset();
        }
        SQLiteStatement formats(db, "INSERT INTO formats(plugin, major, minor) VALUES (?, ?, ?)");
        for (const VersionID& v : stored.formats) {
            formats.Bind(1, int64(v.plugin.Get()));
            formats.Bind(2, int64(v.major));
            formats.Bind(3, int64(v.minor));
            formats.Step();
            formats.Reset();
        }
        // The records are bound without copies: stored outlives every statement.
        InsertRows(db, "objects(uid, class, streams)", 3, stored.objects,
            [&](SQLiteStatement& insert, int at, const StoredDocument::Object& o) {
                insert.Bind(at, int64(o.uid.Get()));
                insert.Bind(at + 1, int64(o.cls.Get()));
                insert.BindUncopied(at + 2, stored.Record(o));
            });
    }
    db.Execute("COMMIT");
    db.Close();
}

// An integer column that must hold a value from 0 to max; what() names it in the message.
template <typename What> int64 Number(const SQLiteStatement& row, int column, int64 max, const What& what)
{
    if (!row.IsInteger(column) || row.Integer(column) < 0 || row.Integer(column) > max)
        throw FileContentError(std::string(what()) + " is not a number from 0 to " + std::to_string(max));
    return row.Integer(column);
}

template <typename What> uint32 ID(const SQLiteStatement& row, int column, const What& what)
{
    return uint32(Number(row, column, std::numeric_limits<uint32>::max(), what));
}

// Whether the file has the plain table name, with the column if one is given. Views and
// virtual tables could run arbitrary queries; only plain tables are read.
bool HasTable(SQLiteConnection& db, const char* name, const char* column = nullptr)
{
    SQLiteStatement table(db,
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? AND sql NOT LIKE 'CREATE VIRTUAL%'");
    table.Bind(1, std::string(name));
    if (!table.Step())
        return false;
    if (!column)
        return true;
    SQLiteStatement columns(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    columns.Bind(1, std::string(name));
    columns.Bind(2, std::string(column));
    return columns.Step();
}

// The layout of the file, once its tables are found to be those of that layout.
int64 CheckSchema(SQLiteConnection& db)
{
    // A damaged page anywhere in the file is found here, before any row is trusted.
    SQLiteStatement check(db, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok")
        throw FileContentError("the file is damaged (" + check.Text(0) + ")");
    if (!HasTable(db, "meta"))
        throw FileContentError("it has no table meta");
    int64 layout = 1;
    SQLiteStatement recorded(db, "SELECT value FROM meta WHERE key = ?");
    recorded.Bind(1, std::string(kLayoutKey));
    if (recorded.Step()) {
        if (!recorded.IsInteger(0) || recorded.Integer(0) < 1)
            throw FileContentError("its layout is not a whole number from 1");
        layout = recorded.Integer(0);
        if (recorded.Step())
            throw FileContentError("layout is recorded twice");
    }
    if (layout > kLayout)
        throw FileContentError("it was saved in file layout " + std::to_string(layout)
            + " by a newer version of the program; this program reads layouts 1 to "
            + std::to_string(kLayout));
    for (const char* name : {"formats", "objects"})
        if (!HasTable(db, name))
            throw FileContentError(std::string("it has no table ") + name);
    if (layout == 1 && !HasTable(db, "streams"))
        throw FileContentError("it has no table streams");
    if (layout == 2 && !HasTable(db, "objects", "streams"))
        throw FileContentError("its table objects has no column streams");
    return layout;
}

// The streams of layout 1, a row each, gathered into the records of their objects.
void ReadStreamRows(SQLiteConnection& db, StoredDocument& stored)
{
    SQLiteStatement streams(db, "SELECT uid, impl, data FROM streams ORDER BY uid, impl");
    auto object = stored.objects.begin();
    ImplementationID last = kInvalidImpl;
    while (streams.Step()) {
        const UID uid{ID(streams, 0, [] { return "a UID of the streams"; })};
        const ImplementationID impl{
            ID(streams, 1, [&] { return "an implementation of object " + std::to_string(uid.Get()); })};
        const auto what = [&] {
            return "the data of implementation " + HexID(impl.Get()) + " of object "
                + std::to_string(uid.Get());
        };
        if (!streams.IsBlob(2))
            throw FileContentError(what() + " is not a blob");
        if (object != stored.objects.end() && object->uid == uid && impl == last)
            throw FileContentError(what() + " is stored twice");
        // The objects are ascending by UID too; each stream goes at the end of its object's record.
        if (object == stored.objects.end() || object->uid != uid) {
            object = std::lower_bound(stored.objects.begin(), stored.objects.end(), uid,
                [](const StoredDocument::Object& o, UID u) { return o.uid < u; });
            if (object == stored.objects.end() || object->uid != uid)
                throw FileContentError(what() + " has no object");
            if (object->size != 0)
                throw FileContentError(
                    "the streams of object " + std::to_string(uid.Get()) + " are not in order");
            object->at = stored.records.size();
        }
        last = impl;
        AppendStoredStream(stored.records, impl, streams.BlobSpan(2));
        object->size = stored.records.size() - object->at;
    }
}

StoredDocument ReadRows(SQLiteConnection& db, int64 layout)
{
    StoredDocument stored;
    bool haveRoot = false;
    bool haveNext = false;
    SQLiteStatement meta(db, "SELECT key, value FROM meta ORDER BY key");
    while (meta.Step()) {
        const std::string key = meta.Text(0);
        const bool root = key == kRootKey;
        if (!root && key != kNextKey)
            continue;
        bool& seen = root ? haveRoot : haveNext;
        if (seen)
            throw FileContentError(key + " is recorded twice");
        seen = true;
        (root ? stored.root : stored.next) = UID{ID(meta, 1, [&] { return key; })};
    }
    if (!haveRoot || !haveNext)
        throw FileContentError(std::string("it records no ") + (haveRoot ? kNextKey : kRootKey));

    constexpr int64 kMaxVersion = std::numeric_limits<int32>::max();
    SQLiteStatement formats(db, "SELECT plugin, major, minor FROM formats ORDER BY plugin");
    while (formats.Step()) {
        const PluginID plugin{ID(formats, 0, [] { return "a plug-in of the formats"; })};
        const auto what = [&] { return "the format of plug-in " + HexID(plugin.Get()); };
        stored.formats.push_back({plugin, int32(Number(formats, 1, kMaxVersion, what)),
            int32(Number(formats, 2, kMaxVersion, what))});
    }

    if (layout == 1) {
        SQLiteStatement objects(db, "SELECT uid, class FROM objects ORDER BY uid");
        while (objects.Step()) {
            const UID uid{ID(objects, 0, [] { return "a UID of the objects"; })};
            stored.objects.push_back({uid,
                ClassID{ID(objects, 1, [&] { return "the class of object " + std::to_string(uid.Get()); })}});
        }
        ReadStreamRows(db, stored);
        return stored;
    }
    SQLiteStatement objects(db, "SELECT uid, class, streams FROM objects ORDER BY uid");
    while (objects.Step()) {
        const UID uid{ID(objects, 0, [] { return "a UID of the objects"; })};
        const ClassID cls{ID(objects, 1, [&] { return "the class of object " + std::to_string(uid.Get()); })};
        if (!objects.IsBlob(2))
            throw FileContentError("the streams of object " + std::to_string(uid.Get()) + " are not a blob");
        const std::span<const uint8> record = objects.BlobSpan(2);
        stored.objects.push_back({uid, cls, stored.records.size(), record.size()});
        stored.records.insert(stored.records.end(), record.begin(), record.end());
    }
    return stored;
}

/// Why the document cannot be saved at path, for the user; empty when it can.
std::string SaveRefusal(const fs::path& path)
{
    const std::string prefix = "cannot save " + path.string() + ": ";
    switch (CheckWritePath(path)) {
    case WritePathFault::kNone:
        break;
    case WritePathFault::kNamesNoFile:
        return prefix + "the path names no file: give the path of a document file";
    case WritePathFault::kHoldsNul:
        return "cannot save the document: its path holds a NUL byte: give a path without one";
    case WritePathFault::kNoFolder:
        return prefix + "the folder " + path.parent_path().string()
            + " does not exist: give a path in a folder that exists";
    case WritePathFault::kParentNotAFolder:
        return prefix + path.parent_path().string() + " is not a folder: give a path in a folder";
    case WritePathFault::kIsAFolder:
        return prefix + "it is a folder: give the path of a file in it";
    case WritePathFault::kSpecialFile:
        return prefix + "it is a device or other special file: give the path of a document file";
    }
    return {};
}

class SQLiteDocumentFiles final : public IDocumentFiles {
public:
    explicit SQLiteDocumentFiles(DocumentFormat format)
        : fFormat(std::move(format))
    {
    }

    DocumentFileResult Save(const IDataBase& db, const fs::path& path) const override
    {
        const std::string prefix = "cannot save " + path.string() + ": ";
        if (std::string refused = SaveRefusal(path); !refused.empty())
            return {std::move(refused)};
        StoredDocument stored;
        if (DocumentFileResult captured = CaptureDocument(db, fFormat, stored); !captured)
            return {prefix + captured.error};
        try {
            TemporaryFile file(path);
            WriteRows(stored, file.Path());
            file.Replace(path);
            RemoveStaleTemporaries(path);
        } catch (const std::exception& e) {
            return {prefix + e.what()};
        }
        return {};
    }

    std::unique_ptr<IDataBase> Open(const fs::path& path, DocumentFileResult& result) const override
    {
        const std::string prefix = "cannot open " + path.string() + ": ";
        if (HoldsNul(path)) {
            result = {"cannot open the file: its path holds a NUL byte"};
            return nullptr;
        }
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!fs::exists(status)) {
            result = {prefix + "there is no such file"};
            return nullptr;
        }
        if (!fs::is_regular_file(status)) {
            result = {prefix + "it is not a file"};
            return nullptr;
        }
        if (fs::file_size(path, error) == 0 && !error) {
            result = {prefix + "the file is empty"};
            return nullptr;
        }
        StoredDocument stored;
        try {
            SQLiteConnection db(fs::absolute(path).string(), SQLiteConnection::Mode::kReadOnly);
            stored = ReadRows(db, CheckSchema(db));
        } catch (const FileContentError& e) {
            result = {prefix + e.what()};
            return nullptr;
        } catch (const std::exception& e) {
            result = {prefix + "it is not a Quire document (" + e.what() + ")"};
            return nullptr;
        }
        auto db = RestoreDocument(std::move(stored), fFormat, path.filename().string(), result);
        if (!result)
            result.error = prefix + result.error;
        return db;
    }

private:
    DocumentFormat fFormat;
};

} // namespace

std::unique_ptr<IDocumentFiles> CreateSQLiteDocumentFiles(DocumentFormat format)
{
    return std::make_unique<SQLiteDocumentFiles>(std::move(format));
}
