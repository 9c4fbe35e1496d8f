/*
 * Reads a saved SQLite document into Rows, derives one Damage from them and a seed, and applies it
 * to a file. ReadRows hides the difference between the two file layouts: layout 1 has a table row
 * for each stream, while layout 2 packs an object's streams into one record in its row.
 * Damager::Make picks a kind of damage and describes it as SQL with blobs or as whole new
 * contents, without touching a file; Apply then carries it out. Streams are passed about as
 * pointers and references into the Rows, which therefore must outlive the Damager and stay
 * unchanged while it is used.
 */
#pragma once
// Damage to document files, for tests of what opening them does: the rows of a sound file,
// and changes to a copy of it, each made from a seed.

#include "host/base/Types.h"
#include "tests/support/FileLayout.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

/// The rows of a saved document as the file holds them, each stream apart.
struct Rows {
    struct Stream {
        // The UID and the implementation together name a stream; the class of the object is kept
        // apart, in classes.
        uint32 uid;
        uint32 impl;
        std::vector<uint8> data;
    };
    // Decides which SQL a damage needs: 1 when streams have their own table, 2 when they sit in
    // the objects table.
    int64 layout = 1;
    std::map<std::string, int64> meta;
    std::map<uint32, uint32> classes;
    /// Ascending by UID, then implementation.
    std::vector<Stream> streams;
};

inline Rows ReadRows(const std::filesystem::path& file)
{
    Rows rows;
    sqlite3* db = nullptr;
    // Opened read-only, so that a missing file is reported and not created, and a sound one is
    // left as it is.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    rows.layout = FileLayout(db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM meta", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.meta[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    if (rows.layout == 2) {
        sqlite3_prepare_v2(db, "SELECT uid, class, streams FROM objects ORDER BY uid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto uid = uint32(sqlite3_column_int64(st, 0));
            rows.classes[uid] = uint32(sqlite3_column_int64(st, 1));
            // The split record is a temporary that lives as long as the loop, so the bytes can be
            // moved out of it.
            for (auto& [impl, data] : SplitRecord(uid, ColumnBytes(st, 2)))
                rows.streams.push_back({uid, impl, std::move(data)});
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_prepare_v2(db, "SELECT uid, class FROM objects ORDER BY uid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.classes[uint32(sqlite3_column_int64(st, 0))] = uint32(sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT uid, impl, data FROM streams ORDER BY uid, impl", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.streams.push_back(
            {uint32(sqlite3_column_int64(st, 0)), uint32(sqlite3_column_int64(st, 1)), ColumnBytes(st, 2)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

/// One change to a file: SQL with its blob parameters, or new contents for the whole file.
struct Damage {
    Damage(std::string what_, std::string sql_, std::vector<std::vector<uint8>> blobs_ = {},
        std::optional<std::string> contents_ = {})
        : what(std::move(what_))
        , sql(std::move(sql_))
        , blobs(std::move(blobs_))
        , contents(std::move(contents_))
    {
    }
    // Says in words what was done, such as "the stream of 0x1f of object 12 cut to 3 bytes".
    std::string what;
    std::string sql;
    // One for each '?' in sql, in the order in which they stand there, counted across all its
    // statements.
    std::vector<std::vector<uint8>> blobs;
    // When set, it replaces the whole file and Apply does not run sql.
    std::optional<std::string> contents;
};

inline void Apply(const Damage& damage, const std::filesystem::path& file)
{
    if (damage.contents) {
        // Binary mode matters: newline translation would change bytes beyond the intended damage.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << *damage.contents;
        return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Without a rollback journal the change goes straight into the file, and no journal file
    // appears beside it.
    sqlite3_exec(db, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    std::string_view rest = damage.sql;
    // Runs on from statement to statement: in two updates with one parameter each, the first takes
    // blob 0 and the second blob 1.
    std::size_t blob = 0;
    // One statement at a time, each taking the blobs its parameters name in order.
    while (!rest.empty()) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, rest.data(), int(rest.size()), &st, &tail), SQLITE_OK)
            << damage.sql << ": " << sqlite3_errmsg(db);
        // SQLite compiles only the first statement and points tail at what follows it, so dropping
        // that much moves on to the next one.
        rest.remove_prefix(std::size_t(tail - rest.data()));
        // Text without a statement, such as trailing blanks, compiles to null and has nothing to
        // run or finalize.
        if (!st)
            continue;
        // SQLite numbers parameters from 1, while the blobs count from 0. A parameter with no blob
        // left throws from at().
        for (int p = 1; p <= sqlite3_bind_parameter_count(st); ++p, ++blob)
            sqlite3_bind_blob(
                st, p, damage.blobs.at(blob).data(), int(damage.blobs.at(blob).size()), SQLITE_TRANSIENT);
        const int stepped = sqlite3_step(st);
        // A change that a constraint of the table refuses is accepted too; the row then stays as
        // it was.
        EXPECT_TRUE(stepped == SQLITE_DONE || stepped == SQLITE_CONSTRAINT) << damage.sql;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

inline std::string Hex(uint32 v)
{
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

/// The bytes as the hex digits of an SQL blob literal, x'...'.
inline std::string HexDigits(const std::vector<uint8>& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8 b : bytes) {
        // Two digits a byte, the high half first and leading zeros kept: 0xa7 gives "a7" and 0x05
        // gives "05".
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

/// The record of object uid with the streams of rows, each changed one taking its new bytes,
/// or left out for none.
inline std::vector<uint8> RecordOf(
    const Rows& rows, uint32 uid, const std::map<uint32, std::optional<std::vector<uint8>>>& changed = {})
{
    std::vector<RecordStream> streams;
    for (const Rows::Stream& s : rows.streams) {
        if (s.uid != uid)
            continue;
        // Three outcomes: an implementation not in the map keeps its bytes, one with a value takes
        // the new bytes, and one mapped to nullopt is dropped from the record. The order of the
        // streams stays that of rows.
        const auto change = changed.find(s.impl);
        if (change == changed.end())
            streams.emplace_back(s.impl, s.data);
        else if (change->second)
            streams.emplace_back(s.impl, *change->second);
    }
    return MakeRecord(streams);
}

/// One change of a stream of the file: its new bytes, or none to leave it out.
struct StreamChange {
    // Points into Rows::streams and does not own the stream, so the vector must not be changed
    // while the change is in use.
    const Rows::Stream* stream;
    std::optional<std::vector<uint8>> data;
};

/// The damage that makes the changes to the streams, in the file's layout.
inline Damage StreamDamage(const Rows& rows, std::string what, const std::vector<StreamChange>& changes)
{
    Damage damage(std::move(what), {});
    if (rows.layout == 1) {
        for (const StreamChange& c : changes) {
            const std::string where = " WHERE uid = " + std::to_string(c.stream->uid)
                + " AND impl = " + std::to_string(c.stream->impl) + ";";
            if (!c.data) {
                damage.sql += "DELETE FROM streams" + where;
                continue;
            }
            damage.sql += "UPDATE streams SET data = ?" + where;
            damage.blobs.push_back(*c.data);
        }
        return damage;
    }
    // Changes are grouped so that each record is rewritten once with all of them. RecordOf starts
    // from the sound rows, so with one update per change the second would undo the first, for
    // instance when two streams of one object are swapped.
    std::map<uint32, std::map<uint32, std::optional<std::vector<uint8>>>> byObject;
    for (const StreamChange& c : changes)
        byObject[c.stream->uid][c.stream->impl] = c.data;
    for (const auto& [uid, changed] : byObject) {
        // The statement and its blob are added in the same step, which keeps them in the order in
        // which Apply pairs them.
        damage.sql += "UPDATE objects SET streams = ? WHERE uid = " + std::to_string(uid) + ";";
        damage.blobs.push_back(RecordOf(rows, uid, changed));
    }
    return damage;
}

/// The damage that gives the stream new bytes.
inline Damage StreamDamage(const Rows& rows, std::string what, const Rows::Stream& s, std::vector<uint8> data)
{
    return StreamDamage(rows, std::move(what), {{&s, std::move(data)}});
}

/// SQL that leaves object uid out of the file; in layout 1 its streams stay unless withStreams.
inline std::string ObjectLeftOut(const Rows& rows, uint32 uid, bool withStreams = true)
{
    const std::string u = std::to_string(uid);
    // In layout 2 the streams are a column of the deleted row and go with it, so withStreams makes
    // no difference there.
    return "DELETE FROM objects WHERE uid = " + u
        + (rows.layout == 1 && withStreams ? "; DELETE FROM streams WHERE uid = " + u : std::string());
}

// Begins with a space so that it can follow a noun directly: "the stream" and this give "the
// stream of 0x1f of object 12" for implementation 31.
inline std::string Of(const Rows::Stream& s)
{
    return " of " + Hex(s.impl) + " of object " + std::to_string(s.uid);
}

// Copies the bytes because the place need not be aligned for a uint32. The caller ensures that at
// + 4 is within the data; the byte order is the machine's.
inline uint32 WordAt(const std::vector<uint8>& data, std::size_t at)
{
    uint32 v = 0;
    std::memcpy(&v, data.data() + at, 4);
    return v;
}

inline void SetWord(std::vector<uint8>& data, std::size_t at, uint32 v)
{
    std::memcpy(data.data() + at, &v, 4);
}

/// The places of a stream that hold the UID of an object of the file: most are references.
inline std::vector<std::size_t> ReferencePlaces(const Rows& rows, const Rows::Stream& s)
{
    std::vector<std::size_t> places;
    // Tries each byte offset, not only multiples of 4, so the words overlap. Written as at + 4 <=
    // size, the test also holds for streams under 4 bytes, where size - 4 would wrap round. The
    // values 0 and 1 are passed over even if an object has that UID.
    for (std::size_t at = 0; at + 4 <= s.data.size(); ++at)
        if (const uint32 v = WordAt(s.data, at); v > 1 && rows.classes.contains(v))
            places.push_back(at);
    return places;
}

/// Makes damaged files from the rows of a sound one, each from its seed.
class Damager {
public:
    explicit Damager(const Rows& rows)
        : fRows(rows)
    {
        for (const auto& [uid, cls] : rows.classes) {
            // The two lists run in parallel: fClasses[i] is the class of object fUIDs[i].
            fUIDs.push_back(uid);
            fClasses.push_back(cls);
        }
        // Gaps below the next UID are the missing objects: with objects 1, 2 and 4 and a next UID
        // of 6, they are 3 and 5. A file without next_uid throws here.
        const uint32 next = uint32(rows.meta.at("next_uid"));
        for (uint32 uid = 2; uid < next; ++uid)
            if (!rows.classes.contains(uid))
                fMissing.push_back(uid);
        // Reference takes a remainder by the size of this list, so it must not be empty.
        if (fMissing.empty())
            fMissing.push_back(next - 1);
        // Empty streams are left out, so the damage that picks by kind has at least one byte to
        // overwrite.
        for (std::size_t i = 0; i < rows.streams.size(); ++i)
            if (!rows.streams[i].data.empty())
                fKinds[rows.streams[i].impl].push_back(i);
    }

    // The same seed, rows and contents give the same damage, so a failing seed can be run again.
    // The fileContents are the bytes of the whole sound file and are used only by the kinds that
    // damage the file as such.
    Damage Make(uint32 seed, const std::string& fileContents) const
    {
        std::mt19937 random(seed);
        // Uses a remainder and not a standard distribution, whose results may differ between
        // libraries. For n of 0 it returns 0, so code that indexes with the result must first rule
        // out an empty container.
        auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
        // Drawn before the kind of damage, so the rows must hold at least one stream whatever kind
        // follows.
        const Rows::Stream& s = fRows.streams[below(fRows.streams.size())];
        std::vector<uint8> data = s.data;
        const auto update = [&](std::string what, std::vector<uint8> bytes) {
            return StreamDamage(fRows, std::move(what), s, std::move(bytes));
        };
        // Layout 2 has kinds of damage of its own: to the records that hold the streams.
        switch (below(fRows.layout == 1 ? 15 : 19)) {
        case 0: {
            const std::size_t keep = below(data.size());
            data.resize(keep);
            return update("the stream" + Of(s) + " cut to " + std::to_string(keep) + " bytes", data);
        }
        case 1: {
            const std::size_t more = 1 + below(8);
            for (std::size_t i = 0; i < more; ++i)
                data.push_back(uint8(random()));
            return update("the stream" + Of(s) + " with " + std::to_string(more) + " more bytes", data);
        }
        case 2: {
            // Leaving the switch means that this kind does not fit the stream, and another seed is
            // tried at the end.
            if (data.empty())
                break;
            const std::size_t flips = 1 + below(3);
            for (std::size_t i = 0; i < flips; ++i)
                data[below(data.size())] ^= uint8(1u << below(8));
            return update("the stream" + Of(s) + " with " + std::to_string(flips) + " bits flipped", data);
        }
        case 3:
        case 4: {
            if (data.size() < 4)
                break;
            // A word fits at size - 3 places: in 10 bytes the last is byte 6, which covers bytes 6
            // to 9.
            const std::size_t at = below(data.size() - 3);
            const uint32 v = Number(random, s.uid);
            SetWord(data, at, v);
            return update(
                "the stream" + Of(s) + " holding " + Hex(v) + " at byte " + std::to_string(at), data);
        }
        case 5:
        case 6: {
            const std::vector<std::size_t> places = ReferencePlaces(fRows, s);
            if (places.empty())
                break;
            const std::size_t at = places[below(places.size())];
            const uint32 v = Reference(random, s.uid);
            // Read before the word is overwritten, since the description names both the old and
            // the new UID.
            const uint32 was = WordAt(data, at);
            SetWord(data, at, v);
            return update("the stream" + Of(s) + " naming " + std::to_string(v) + " for "
                    + std::to_string(was) + " at byte " + std::to_string(at),
                data);
        }
        case 7: {
            const uint32 uid = fUIDs[below(fUIDs.size())];
            const std::string u = std::to_string(uid);
            // In layout 1 the first form leaves the object's streams behind without an object.
            if (random() % 2 == 0)
                return {"object " + u + " left out", ObjectLeftOut(fRows, uid, false), {}};
            return {"object " + u + " left out with its streams", ObjectLeftOut(fRows, uid), {}};
        }
        case 8:
            return StreamDamage(fRows, "the stream" + Of(s) + " left out", {{&s, std::nullopt}});
        case 9: {
            // Another stream of the same implementation where the file has one, else any.
            std::vector<const Rows::Stream*> same;
            for (const Rows::Stream& t : fRows.streams)
                if (t.impl == s.impl && t.uid != s.uid)
                    same.push_back(&t);
            // If there are others of the same implementation, three times in four one of them is
            // taken: its bytes have the right form but belong to another object. Otherwise any
            // stream may come up, even s itself, which is why the two are compared below.
            const Rows::Stream& t = !same.empty() && random() % 4 != 0
                ? *same[below(same.size())]
                : fRows.streams[below(fRows.streams.size())];
            if (&t == &s)
                break;
            return StreamDamage(
                fRows, "the streams" + Of(s) + " and" + Of(t) + " swapped", {{&s, t.data}, {&t, s.data}});
        }
        case 10: {
            const std::size_t i = below(fUIDs.size());
            const uint32 cls = fClasses[below(fClasses.size())];
            return {
                "object " + std::to_string(fUIDs[i]) + " of class " + Hex(cls) + " for " + Hex(fClasses[i]),
                "UPDATE objects SET class = " + std::to_string(cls)
                    + " WHERE uid = " + std::to_string(fUIDs[i]),
                {}};
        }
        case 11: {
            const bool root = random() % 2 == 0;
            // The root is set to an object that exists, though perhaps one of the wrong class; the
            // next UID can be any number, also one below UIDs in use.
            const uint32 v = root ? fUIDs[below(fUIDs.size())] : Number(random, 0);
            return {std::string(root ? "the root" : "the next UID") + " set to " + std::to_string(v),
                "UPDATE meta SET value = " + std::to_string(v) + " WHERE key = '"
                    + (root ? "root_uid" : "next_uid") + "'",
                {}};
        }
        case 13:
        case 14: {
            // A value that a setter would refuse, in a stream of a kind picked evenly from all
            // the file holds, so that each kind is reached as often as frames are: a word read
            // as an enumeration, count or flag, or a real read as a length, scale or position.
            auto kind = fKinds.begin();
            std::advance(kind, std::ptrdiff_t(below(fKinds.size())));
            const Rows::Stream& t = fRows.streams[kind->second[below(kind->second.size())]];
            std::vector<uint8> value = t.data;
            const bool real = t.data.size() >= 8 && random() % 2 == 0;
            // The last start leaves room for the value: 8 bytes offer a real only byte 0, and 10
            // bytes offer bytes 0 to 2. Streams under 4 bytes give below(0), so byte 0 is the one
            // replaced.
            const std::size_t at
                = below(t.data.size() - (real ? 7 : std::min<std::size_t>(t.data.size(), 3)));
            if (real) {
                // The value is copied out in the same expression, because the list's array does
                // not outlive it.
                const double v = std::initializer_list<double>{1e300, -1e300, 1e-300, 0, -1, 1e10, 2e9, 0.5}
                                     .begin()[random() % 8];
                std::memcpy(value.data() + at, &v, 8);
            } else if (t.data.size() >= 4) {
                const uint32 v
                    = std::initializer_list<uint32>{0, 1, 2, 3, 5, 7, 99, 0xffffffffu, 0x7fffffffu, 217}
                          .begin()[random() % 10];
                SetWord(value, at, v);
            } else {
                value[at] = uint8(random());
            }
            return StreamDamage(fRows,
                "the stream" + Of(t) + " holding a value" + (real ? " (a real)" : "") + " at byte "
                    + std::to_string(at),
                t, value);
        }
        case 12: {
            std::string contents = fileContents;
            // One time in three the file is cut, otherwise bits are flipped; either way the damage
            // can hit SQLite's own structures as well as the document's rows.
            if (random() % 3 == 0) {
                contents.resize(below(contents.size()));
                return {"the file cut to " + std::to_string(contents.size()) + " bytes", {}, {}, contents};
            }
            const std::size_t flips = 1 + below(4);
            for (std::size_t i = 0; i < flips; ++i)
                contents[below(contents.size())] ^= char(1u << below(8));
            return {"the file with " + std::to_string(flips) + " bits flipped", {}, {}, contents};
        }
        case 15:
        case 16:
        case 17:
        case 18: {
            // The record of the stream's object: cut, a stream's length or implementation
            // changed, two of its streams in the other order, or no blob at all.
            const std::vector<uint8> record = RecordOf(fRows, s.uid);
            std::vector<std::size_t> headers;
            // A record is a run of streams, each an implementation word, a length word and that
            // many bytes. Streams of 12 and 5 bytes have their headers at 0 and 20 in a record of
            // 33 bytes. The walk trusts the lengths, so it is made on the sound record and not on
            // the damaged copy.
            for (std::size_t at = 0; at < record.size(); at += 8 + WordAt(record, at + 4))
                headers.push_back(at);
            if (headers.empty())
                break;
            std::vector<uint8> damaged = record;
            const std::string object = "the record of object " + std::to_string(s.uid);
            const std::string where = " WHERE uid = " + std::to_string(s.uid);
            const std::size_t header = headers[below(headers.size())];
            switch (random() % 6) {
            case 0:
                damaged.resize(below(damaged.size()));
                return {object + " cut to " + std::to_string(damaged.size()) + " bytes",
                    "UPDATE objects SET streams = ?" + where, {damaged}};
            case 1:
            case 2: {
                // Half the time the length is just one too long, so the stream reaches into the
                // next header or past the end of the record.
                const uint32 v = random() % 2 == 0 ? Number(random, s.uid) : WordAt(record, header + 4) + 1;
                SetWord(damaged, header + 4, v);
                return {object + " giving its stream at byte " + std::to_string(header) + " the length "
                        + std::to_string(v),
                    "UPDATE objects SET streams = ?" + where, {damaged}};
            }
            case 3: {
                // The implementation of a header in the same record, so that two streams can come
                // to claim the same one.
                const uint32 v = WordAt(record, headers[below(headers.size())]);
                SetWord(damaged, header, random() % 2 == 0 ? v : Number(random, s.uid));
                return {object + " naming its stream at byte " + std::to_string(header) + " "
                        + Hex(WordAt(damaged, header)),
                    "UPDATE objects SET streams = ?" + where, {damaged}};
            }
            case 4: {
                // Leaves only the inner switch; the break after it then leads to another seed.
                if (headers.size() < 2)
                    break;
                // Two neighbours change places whole, headers included, so each stream stays sound
                // and only the order is wrong. With headers at 0, 20 and 33 and i = 0, bytes 20 to
                // 32 come first, then 0 to 19, then the rest from 33.
                const std::size_t i = below(headers.size() - 1);
                const std::size_t a = headers[i], b = headers[i + 1];
                const std::size_t end = i + 2 < headers.size() ? headers[i + 2] : record.size();
                damaged.assign(record.begin(), record.begin() + std::ptrdiff_t(a));
                damaged.insert(
                    damaged.end(), record.begin() + std::ptrdiff_t(b), record.begin() + std::ptrdiff_t(end));
                damaged.insert(
                    damaged.end(), record.begin() + std::ptrdiff_t(a), record.begin() + std::ptrdiff_t(b));
                damaged.insert(damaged.end(), record.begin() + std::ptrdiff_t(end), record.end());
                return {object + " with its streams at bytes " + std::to_string(a) + " and "
                        + std::to_string(b) + " in the other order",
                    "UPDATE objects SET streams = ?" + where, {damaged}};
            }
            default: {
                // Written into the SQL as literals, so these need no blob parameter.
                const char* value
                    = std::initializer_list<const char*>{"NULL", "'text'", "7", "x''"}.begin()[random() % 4];
                return {object + " set to " + value,
                    "UPDATE objects SET streams = " + std::string(value) + where, {}};
            }
            }
            break;
        }
        }
        // Reached when the chosen kind did not fit. The new seed follows from the old one,
        // wrapping round at 32 bits, so the outcome still depends only on the first seed.
        return Make(seed + 0x9e3779b9u, fileContents);
    }

private:
    /// A number that streams read as counts, sizes, references or flags.
    uint32 Number(std::mt19937& random, uint32 self) const
    {
        switch (random() % 8) {
        case 0:
            return std::initializer_list<uint32>{
                0, 1, 0xffffffffu, 0x7fffffffu, 0x80000000u, 0x10000u, 0xfffffffeu}
                .begin()[random() % 7];
        case 1:
            return random() % 1024;
        case 2:
            return 1u << (random() % 32);
        case 3:
            return Reference(random, self);
        // Half of the draws end here, with any 32-bit value.
        default:
            return uint32(random());
        }
    }

    /// A reference that is wrong in some way: the object itself, an object of another class,
    /// an object that is not in the file, or beyond the file's UIDs.
    uint32 Reference(std::mt19937& random, uint32 self) const
    {
        switch (random() % 6) {
        case 0:
            return self;
        case 1:
            return fMissing[random() % fMissing.size()];
        case 2:
            // With a next UID of 40 this gives 40, 41 or 42, none of them handed out yet.
            return uint32(fRows.meta.at("next_uid")) + random() % 3;
        // Half of the draws name an object that the file does have, so the reference resolves but
        // usually to the wrong one.
        default:
            return fUIDs[random() % fUIDs.size()];
        }
    }

    // Not a copy: the Rows given to the constructor must outlive this object.
    const Rows& fRows;
    std::vector<uint32> fUIDs;
    std::vector<uint32> fClasses;
    std::vector<uint32> fMissing;
    /// The streams of each implementation, by their place in the rows.
    std::map<uint32, std::vector<std::size_t>> fKinds;
};
