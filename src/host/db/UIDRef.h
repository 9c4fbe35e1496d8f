#pragma once
// References to objects of a document database: one object, or an ordered list of them.

#include "host/base/IDs.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

class IDataBase;
class IVokUnknown;

class UIDRef {
public:
    UIDRef() = default;
    UIDRef(IDataBase* db, UID uid)
        : fDataBase(db)
        , fUID(uid)
    {
    }

    IDataBase* GetDataBase() const { return fDataBase; }
    UID GetUID() const { return fUID; }
    bool IsNull() const { return fDataBase == nullptr && fUID == kInvalidUID; }
    /// The database holds a live object under the UID.
    bool ExistsInDB() const;
    /// A counted reference to that interface of the object; nullptr when there is none.
    IVokUnknown* Instantiate(VokIID iid) const;

    bool operator==(const UIDRef&) const = default;

private:
    IDataBase* fDataBase = nullptr;
    UID fUID = kInvalidUID;
};

inline const UIDRef kInvalidUIDRef{};

/// Objects of one database, in order.
class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* db)
        : fDataBase(db)
    {
    }
    UIDList(IDataBase* db, std::initializer_list<UID> uids)
        : fDataBase(db)
        , fUIDs(uids)
    {
    }
    explicit UIDList(const UIDRef& one)
        : fDataBase(one.GetDataBase())
        , fUIDs{one.GetUID()}
    {
    }

    IDataBase* GetDataBase() const { return fDataBase; }
    void SetDataBase(IDataBase* db) { fDataBase = db; }

    int32 Length() const { return int32(fUIDs.size()); }
    bool IsEmpty() const { return fUIDs.empty(); }
    /// The UID at index; kInvalidUID outside the list.
    UID At(int32 index) const
    {
        return index >= 0 && index < Length() ? fUIDs[std::size_t(index)] : kInvalidUID;
    }
    UID operator[](int32 index) const { return At(index); }
    UIDRef GetRef(int32 index) const { return {fDataBase, At(index)}; }
    UID First() const { return At(0); }
    UID Last() const { return At(Length() - 1); }

    /// The first index of uid, -1 when absent.
    int32 Location(UID uid) const
    {
        auto it = std::find(fUIDs.begin(), fUIDs.end(), uid);
        return it == fUIDs.end() ? -1 : int32(it - fUIDs.begin());
    }
    bool Contains(UID uid) const { return Location(uid) >= 0; }

    void Append(UID uid) { fUIDs.push_back(uid); }
    void Append(const UIDList& other) { fUIDs.insert(fUIDs.end(), other.fUIDs.begin(), other.fUIDs.end()); }
    /// Inserts before index; at or past the end appends.
    void Insert(UID uid, int32 index)
    {
        const auto at = std::size_t(std::clamp(index, int32(0), Length()));
        fUIDs.insert(fUIDs.begin() + std::ptrdiff_t(at), uid);
    }
    /// Removes the entry at index; nothing outside the list.
    void Remove(int32 index)
    {
        if (index >= 0 && index < Length())
            fUIDs.erase(fUIDs.begin() + index);
    }
    void Clear() { fUIDs.clear(); }
    void Reserve(int32 n) { fUIDs.reserve(std::size_t(std::max(n, int32(0)))); }

    const std::vector<UID>& UIDs() const { return fUIDs; }
    std::vector<UID>& UIDs() { return fUIDs; }
    auto begin() const { return fUIDs.begin(); }
    auto end() const { return fUIDs.end(); }

    bool operator==(const UIDList&) const = default;

private:
    IDataBase* fDataBase = nullptr;
    std::vector<UID> fUIDs;
};
