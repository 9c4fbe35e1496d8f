/*
 * Wraps SQLite's C calls so that destructors release the handles and failed calls throw. A
 * connection owns the open file; a statement is compiled against it and keeps a reference to it
 * for error messages, so the connection must outlive the statement. A caller binds parameters,
 * steps, reads the current row's columns, then resets before binding again.
 */
#include "adapters/sqlite/SQLite.h"

#include <sqlite3.h>

namespace {

[[noreturn]] void Throw(sqlite3* db, int code)
{
    // The handle's message describes its latest call, so nothing else may run on db before this.
    throw SQLiteError(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

} // namespace

SQLiteConnection::SQLiteConnection(const std::string& path, Mode mode)
{
    // A read-only file is opened as immutable: SQLite then takes no lock and creates no
    // journal beside it, so that opening leaves the folder as it was.
    // A connection is used by one thread at a time, so SQLite need not lock each call.
    const int flags = SQLITE_OPEN_NOMUTEX
        | (mode == Mode::kReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE);
    std::string name = path;
    if (mode == Mode::kReadOnly) {
        name = "file:";
        for (char c : path) {
            // In a URI these characters start an escape, the query or the fragment, so a path's
            // own are escaped: '?' is 0x3F and becomes %3F.
            if (c == '%' || c == '?' || c == '#') {
                static constexpr char kHex[] = "0123456789ABCDEF";
                name += '%';
                name += kHex[uint8(c) >> 4];
                name += kHex[uint8(c) & 0xF];
            } else {
                name += c;
            }
        }
        name += "?mode=ro&immutable=1";
    }
    const int rc = sqlite3_open_v2(name.c_str(), &fDB, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message is copied before closing frees
        // it, and the destructor does not run when a constructor throws.
        const std::string message = fDB ? sqlite3_errmsg(fDB) : sqlite3_errstr(rc);
        sqlite3_close(fDB);
        throw SQLiteError(message);
    }
    sqlite3_extended_result_codes(fDB, 1);
    sqlite3_db_config(fDB, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(fDB, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

SQLiteConnection::~SQLiteConnection()
{
    // Null after Close(). The v2 call tolerates unfinalized statements, keeping the handle until
    // the last one goes.
    if (fDB)
        sqlite3_close_v2(fDB);
}

void SQLiteConnection::Execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(fDB, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return;
    const std::string text = message ? message : sqlite3_errmsg(fDB);
    sqlite3_free(message);
    throw SQLiteError(text);
}

void SQLiteConnection::Close()
{
    sqlite3* db = fDB;
    // Cleared first so that the destructor does not close it again. Statements must be destroyed
    // before this: sqlite3_close fails with SQLITE_BUSY while one remains.
    fDB = nullptr;
    const int rc = sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw SQLiteError(sqlite3_errstr(rc));
}

SQLiteStatement::SQLiteStatement(SQLiteConnection& db, const char* sql)
    : fConnection(db)
{
    const int rc = sqlite3_prepare_v2(db.Get(), sql, -1, &fStatement, nullptr);
    if (rc != SQLITE_OK)
        Throw(db.Get(), rc);
}

SQLiteStatement::~SQLiteStatement()
{
    sqlite3_finalize(fStatement);
}

void SQLiteStatement::Bind(int index, int64 value)
{
    if (const int rc = sqlite3_bind_int64(fStatement, index, value); rc != SQLITE_OK)
        Throw(fConnection.Get(), rc);
}

void SQLiteStatement::Bind(int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be passed.
    if (const int rc = sqlite3_bind_text(fStatement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        Throw(fConnection.Get(), rc);
}

void SQLiteStatement::BindUncopied(int index, std::span<const uint8> blob)
{
    // An empty span may hold a null pointer, which sqlite3_bind_blob64 would bind as NULL.
    const int rc = blob.empty()
        ? sqlite3_bind_zeroblob(fStatement, index, 0)
        : sqlite3_bind_blob64(fStatement, index, blob.data(), blob.size(), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        Throw(fConnection.Get(), rc);
}

bool SQLiteStatement::Step()
{
    const int rc = sqlite3_step(fStatement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Throw(fConnection.Get(), rc);
}

void SQLiteStatement::Reset()
{
    sqlite3_reset(fStatement);
    // Resetting alone keeps the old values; clearing makes them NULL and drops pointers from
    // BindUncopied().
    sqlite3_clear_bindings(fStatement);
}

bool SQLiteStatement::IsInteger(int column) const
{
    return sqlite3_column_type(fStatement, column) == SQLITE_INTEGER;
}

bool SQLiteStatement::IsBlob(int column) const
{
    return sqlite3_column_type(fStatement, column) == SQLITE_BLOB;
}

int64 SQLiteStatement::Integer(int column) const
{
    return sqlite3_column_int64(fStatement, column);
}

std::string SQLiteStatement::Text(int column) const
{
    // Fetched before the size, because this call may convert the value to UTF-8 and so change its
    // byte count.
    const auto* text = sqlite3_column_text(fStatement, column);
    return text ? std::string(
               reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(fStatement, column)))
                : std::string();
}

std::span<const uint8> SQLiteStatement::BlobSpan(int column) const
{
    const auto* data = static_cast<const uint8*>(sqlite3_column_blob(fStatement, column));
    const auto size = std::size_t(sqlite3_column_bytes(fStatement, column));
    // SQLite gives a null pointer for a zero-length blob as well as for NULL; IsBlob() tells them
    // apart.
    return data ? std::span<const uint8>(data, size) : std::span<const uint8>();
}
