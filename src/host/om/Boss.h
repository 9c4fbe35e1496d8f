#pragma once
// A boss: one object of the object model, one allocation holding its implementations,
// built in place in the order of its class's table. Queries by interface ID take constant time.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDataBase;
struct BossLayout;
class IVokStream;

/// The part of a boss class's layout that a query reads: where each interface's implementation
/// lies, by open addressing in a power-of-two table at most half full. It is inline, since
/// queries outnumber every other call of the object model.
struct BossQueryTable {
    struct Cell {
        VokIID iid;
        /// Where the implementation's pointer lies from the start of the boss; -1 in an empty cell.
        int32 offset = -1;
    };

    /// The first cell to look at for iid in a table with the given shift: the high bits of a
    /// multiplicative hash, since interface IDs run in sequences. The layout places each
    /// interface from here on, and Find looks from here.
    static uint32 FirstCell(VokIID iid, uint32 shift) { return (iid.value * 0x9E3779B1u) >> shift; }

    /// The offset for iid, -1 for an interface the class does not have.
    int32 Find(VokIID iid) const
    {
        for (uint32 i = FirstCell(iid, shift);; i = (i + 1) & mask) {
            const Cell& cell = cells[i];
            if (cell.offset < 0 || cell.iid == iid)
                return cell.offset;
        }
    }

    const Cell* cells;
    uint32 shift;
    uint32 mask;
};

class Boss final : public IVokUnknown {
public:
    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        IVokUnknown* impl = FindInterface(iid);
        if (impl)
            AddRef();
        return impl;
    }
    /// The interface with that ID, not counted: it lives as long as the boss, which a caller
    /// that only reads, holding no reference of its own, must know to outlive its use (a walk
    /// over objects that the database's table holds). nullptr when absent.
    IVokUnknown* FindInterface(VokIID iid) const
    {
        if (iid == IID_ICONTROLLINGUNKNOWN)
            return const_cast<Boss*>(this);
        const int32 offset = fTable.Find(iid);
        if (offset < 0)
            return nullptr;
        return *reinterpret_cast<IVokUnknown* const*>(reinterpret_cast<const char*>(this) + offset);
    }
    void AddRef() const override { ++fRefCount; }
    // Inline, so that the implementations' Release and InterfacePtr drop a reference without
    // a call; only the last one goes out to Destroy.
    void Release() const override
    {
        if (--fRefCount <= 0)
            Destroy();
    }

    ClassID GetClass() const;
    /// kInvalidUID for objects outside any database (commands, signals).
    UID GetUID() const { return fUID; }
    IDataBase* GetDataBase() const { return fDataBase; }
    UIDRef GetRef() const { return {fDataBase, fUID}; }

    int32 CountImplementations() const;
    ImplementationID GetImplementationIDAt(int32 slot) const;
    VokIID GetInterfaceIDAt(int32 slot) const;
    /// nullptr while the slot is still being built.
    IVokUnknown* GetImplementationAt(int32 slot) const;
    /// The slot that holds impl, -1 when it is not one of this boss's.
    int32 FindSlot(const IVokUnknown* impl) const;
    bool IsPersistentSlot(int32 slot) const;
    /// Transfers the slot's data through the stream; nothing for non-persistent slots.
    void ReadWriteSlot(int32 slot, IVokStream& stream) const;

    /// Made by the object model only; db and uid may be empty.
    static Boss* Create(const BossLayout& layout, IDataBase* db, UID uid);

private:
    Boss(const BossLayout& layout, IDataBase* db, UID uid);
    ~Boss() override = default;
    IVokUnknown** Slots() const;
    /// Takes the implementations down and frees the boss.
    void Destroy() const;

    const BossLayout& Layout() const;

    // The boss's class layout, which begins with its query table.
    const BossQueryTable& fTable;
    IDataBase* fDataBase;
    UID fUID;
    mutable int32 fRefCount = 1;
};

/// The boss of any implementation or interface, not counted; nullptr for nullptr.
inline Boss* GetBoss(const IVokUnknown* obj)
{
    if (!obj)
        return nullptr;
    auto* boss = static_cast<Boss*>(obj->QueryInterface(IID_ICONTROLLINGUNKNOWN));
    if (boss)
        boss->Release();
    return boss;
}

inline UID GetUID(const IVokUnknown* obj)
{
    Boss* boss = GetBoss(obj);
    return boss ? boss->GetUID() : kInvalidUID;
}

inline IDataBase* GetDataBase(const IVokUnknown* obj)
{
    Boss* boss = GetBoss(obj);
    return boss ? boss->GetDataBase() : nullptr;
}

inline UIDRef GetUIDRef(const IVokUnknown* obj)
{
    Boss* boss = GetBoss(obj);
    return boss ? boss->GetRef() : UIDRef{};
}

inline ClassID GetClass(const IVokUnknown* obj)
{
    Boss* boss = GetBoss(obj);
    return boss ? boss->GetClass() : kInvalidClass;
}
