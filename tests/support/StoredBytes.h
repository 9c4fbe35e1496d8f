#pragma once
// What a database would store: each live object's class and the bytes of its persistent
// implementations. Two equal snapshots are the same document.

#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"

#include <map>
#include <vector>

struct StoredObject {
    ClassID cls;
    std::vector<IVokStream::Bytes> slots;
    bool operator==(const StoredObject&) const = default;
};

/// Every live object's stored bytes, by UID.
using DocumentBytes = std::map<UID, StoredObject>;

DocumentBytes StoredBytes(const IDataBase& db);
