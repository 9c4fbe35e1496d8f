#pragma once
// The two layouts of a document file, as a test reads and writes them with SQL of its own:
// layout 1 keeps each stream in a row of the streams table; layout 2, which meta records,
// keeps each object's streams in one record in its row of the objects table, which the test
// writes and splits as the program does (AppendStoredStream, SplitStoredRecord).

#include "app/document/StoredDocument.h"
#include "host/base/Types.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

/// One stream of a record: its implementation and bytes.
using RecordStream = std::pair<uint32, std::vector<uint8>>;

/// The layout the open file records: 1 when it records none.
inline int64 FileLayout(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    int64 layout = 1;
    if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'layout'", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        layout = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return layout;
}

/// A record of the streams, as the program writes it.
inline std::vector<uint8> MakeRecord(const std::vector<RecordStream>& streams)
{
    std::vector<uint8> record;
    for (const auto& [impl, data] : streams)
        AppendStoredStream(record, ImplementationID{impl}, data);
    return record;
}

/// The streams of the record of object uid that a sound file holds, as the program reads them;
/// a failure if it is not one.
inline std::vector<RecordStream> SplitRecord(uint32 uid, const std::vector<uint8>& record)
{
    std::vector<StoredStreamSpan> spans;
    if (const DocumentFileResult split = SplitStoredRecord(UID{uid}, record, spans); !split)
        ADD_FAILURE() << split.error;
    std::vector<RecordStream> streams;
    for (const StoredStreamSpan& s : spans)
        streams.emplace_back(s.impl.Get(), std::vector<uint8>(s.data.begin(), s.data.end()));
    return streams;
}

/// The blob of the column, empty for none.
inline std::vector<uint8> ColumnBytes(sqlite3_stmt* st, int column)
{
    const auto* data = static_cast<const uint8*>(sqlite3_column_blob(st, column));
    return data ? std::vector<uint8>(data, data + sqlite3_column_bytes(st, column)) : std::vector<uint8>();
}

/// Rewrites a file of layout 2 in layout 1, as builds before layout 2 saved their files, so that
/// a test can make a file such a build wrote.
inline void ToFirstLayout(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(FileLayout(db), 2);
    std::vector<std::pair<uint32, std::vector<uint8>>> records;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT uid, streams FROM objects ORDER BY uid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        records.emplace_back(uint32(sqlite3_column_int64(st, 0)), ColumnBytes(st, 1));
    sqlite3_finalize(st);
    const char* schema = "BEGIN; DELETE FROM meta WHERE key = 'layout';"
                         "CREATE TABLE o1(uid INTEGER PRIMARY KEY, class INTEGER);"
                         "INSERT INTO o1 SELECT uid, class FROM objects; DROP TABLE objects;"
                         "ALTER TABLE o1 RENAME TO objects;"
                         "CREATE TABLE streams(uid INTEGER, impl INTEGER, data BLOB, PRIMARY KEY (uid, impl))"
                         " WITHOUT ROWID;";
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_prepare_v2(db, "INSERT INTO streams VALUES (?, ?, ?)", -1, &st, nullptr);
    for (const auto& [uid, record] : records)
        for (const auto& [impl, data] : SplitRecord(uid, record)) {
            sqlite3_bind_int64(st, 1, uid);
            sqlite3_bind_int64(st, 2, impl);
            if (data.empty())
                sqlite3_bind_zeroblob(st, 3, 0);
            else
                sqlite3_bind_blob(st, 3, data.data(), int(data.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_reset(st);
        }
    sqlite3_finalize(st);
    EXPECT_EQ(sqlite3_exec(db, "COMMIT; VACUUM;", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}
