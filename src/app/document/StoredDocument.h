#pragma once
// A document as its file holds it: plain rows, in key order. Turning a database into rows
// and checked rows back into a database is the same for any file format.

#include "app/document/DocumentFiles.h"

#include <string>
#include <vector>

struct StoredDocument {
    struct Object {
        UID uid;
        ClassID cls;
    };
    struct Stream {
        UID uid;
        ImplementationID impl;
        /// Exactly the bytes that the implementation's ReadWrite transfers.
        std::vector<uint8> data;
    };

    UID root;
    UID next;
    /// Ascending by plug-in.
    std::vector<VersionID> formats;
    /// Ascending by UID.
    std::vector<Object> objects;
    /// Ascending by UID, then implementation.
    std::vector<Stream> streams;
};

/// UIDs a stored document may use lie below this. The database's table grows with its
/// highest UID, so an untrusted file must not name an arbitrary one.
inline constexpr uint32 kStoredUIDLimit = 1u << 24;

/// The rows of every live object of db and of each of its persistent implementations. The
/// same document always gives the same rows.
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
