#pragma once
// A document as its file holds it: plain rows in key order, each object's streams in one
// record. Turning a database into rows and checked rows back into a database is the same for
// any file format.

#include "app/document/DocumentFiles.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

struct StoredDocument {
    struct Object {
        UID uid;
        ClassID cls;
        /// Where the object's record lies in records.
        std::size_t at = 0;
        std::size_t size = 0;
    };

    UID root;
    UID next;
    /// Ascending by plug-in.
    std::vector<VersionID> formats;
    /// Ascending by UID.
    std::vector<Object> objects;
    /// The records of the objects, one after another in their order. An object's record holds
    /// the stream of each of its persistent implementations, ascending by implementation: the
    /// implementation's ID and the stream's length in bytes, 4 bytes each, little-endian, then
    /// exactly the bytes that the implementation's ReadWrite transfers.
    std::vector<uint8> records;

    std::span<const uint8> Record(const Object& o) const
    {
        return std::span<const uint8>(records).subspan(o.at, o.size);
    }
};

/// Appends one stream to the record being built at the end of records.
void AppendStoredStream(std::vector<uint8>& records, ImplementationID impl, std::span<const uint8> data);

/// One stream of a record, where it lies in the record.
struct StoredStreamSpan {
    ImplementationID impl;
    std::span<const uint8> data;
};

/// The streams of the record of object uid, in order, once each is found to lie whole in the
/// record and their implementations to ascend; the reason otherwise, naming the object.
DocumentFileResult SplitStoredRecord(
    UID uid, std::span<const uint8> record, std::vector<StoredStreamSpan>& out);

/// UIDs a stored document may use lie below this. The database's table grows with its
/// highest UID, so an untrusted file must not name an arbitrary one.
inline constexpr uint32 kStoredUIDLimit = 1u << 24;

/// The row of every live object of db, with the record of its persistent implementations'
/// streams. The same document always gives the same rows.
DocumentFileResult CaptureDocument(const IDataBase& db, const DocumentFormat& format, StoredDocument& out);

/// A new database, named name, built from rows that are checked in full first: classes,
/// UIDs, root, formats, and every stream read exactly to its end. nullptr and the reason
/// otherwise.
std::unique_ptr<IDataBase> RestoreDocument(
    StoredDocument stored, const DocumentFormat& format, std::string name, DocumentFileResult& result);

/// An ID as the user reads it in a message: 0x followed by hexadecimal digits.
std::string HexID(uint32 id);
/// An object as the user reads it in a message: "object" and its UID.
std::string ObjectText(UID uid);
/// A format version as the user reads it in a message: major.minor.
std::string VersionText(const VersionID& v);
