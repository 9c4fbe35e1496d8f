#pragma once
// The rows of a document file as text, to compare two files row by row.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

/// The rows of every table of the file, one line each, in key order.
inline std::vector<std::string> FileRows(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    for (const char* sql : {"SELECT 'meta', key, value FROM meta ORDER BY key",
             "SELECT 'formats', plugin, major, minor FROM formats ORDER BY plugin",
             "SELECT 'objects', uid, class FROM objects ORDER BY uid",
             "SELECT 'streams', uid, impl, hex(data) FROM streams ORDER BY uid, impl"}) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + " ";
            rows.push_back(row);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}
