#pragma once
// The rows of a document file as text, to compare two files row by row.

#include "tests/support/FileLayout.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

/// The rows of every table of the file, one line each, in key order; the streams of a file of
/// layout 2 each a line as a file of layout 1 has them, after the objects.
inline std::vector<std::string> FileRows(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const bool records = FileLayout(db) == 2;
    std::vector<std::string> rows;
    std::vector<std::string> streams;
    for (const char* sql : {"SELECT 'meta', key, value FROM meta ORDER BY key",
             "SELECT 'formats', plugin, major, minor FROM formats ORDER BY plugin",
             records ? "SELECT 'objects', uid, class, streams FROM objects ORDER BY uid"
                     : "SELECT 'objects', uid, class FROM objects ORDER BY uid",
             records ? nullptr : "SELECT 'streams', uid, impl, hex(data) FROM streams ORDER BY uid, impl"}) {
        if (!sql)
            continue;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        // The record of a file of layout 2 is the objects' fourth column.
        const bool withRecord = records && std::string(sql).find("streams FROM objects") != std::string::npos;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st) - (withRecord ? 1 : 0); ++c)
                row += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + " ";
            rows.push_back(row);
            if (!withRecord)
                continue;
            static const char kDigits[] = "0123456789ABCDEF";
            for (const auto& [impl, data] :
                SplitRecord(uint32(sqlite3_column_int64(st, 1)), ColumnBytes(st, 3))) {
                std::string line = "streams " + std::to_string(sqlite3_column_int64(st, 1)) + " "
                    + std::to_string(impl) + " ";
                for (uint8 b : data) {
                    line += kDigits[b >> 4];
                    line += kDigits[b & 15];
                }
                streams.push_back(line + " ");
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    rows.insert(rows.end(), streams.begin(), streams.end());
    return rows;
}
