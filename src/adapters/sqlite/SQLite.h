#pragma once
// The few SQLite calls the document files make, with ownership in the types. Every failure
// throws SQLiteError with SQLite's own message.

#include "host/base/Types.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SQLiteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SQLiteConnection {
public:
    enum class Mode { kReadOnly, kReadWrite };
    /// Opens an existing file; a read-only connection never writes to it or beside it.
    SQLiteConnection(const std::string& path, Mode mode);
    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    void Execute(const char* sql);
    /// Closes the file, reporting what the last writes met. Further use is an error.
    void Close();
    sqlite3* Get() const { return fDB; }

private:
    sqlite3* fDB = nullptr;
};

class SQLiteStatement {
public:
    SQLiteStatement(SQLiteConnection& db, const char* sql);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    /// Parameters count from 1.
    void Bind(int index, int64 value);
    void Bind(int index, const std::string& text);
    /// Binds the bytes themselves, not a copy: they must stay as they are until Reset(). No bytes
    /// still make a blob, not a null.
    void BindUncopied(int index, std::span<const uint8> blob);
    /// Runs one step: true when it gave a row. Reset() makes the statement ready to run again.
    bool Step();
    void Reset();

    /// Columns count from 0.
    bool IsInteger(int column) const;
    bool IsBlob(int column) const;
    int64 Integer(int column) const;
    std::string Text(int column) const;
    /// The blob's bytes where SQLite holds them, until the next Step() or Reset().
    std::span<const uint8> BlobSpan(int column) const;

private:
    SQLiteConnection& fConnection;
    sqlite3_stmt* fStatement = nullptr;
};
