#pragma once
// A boss: one object of the object model, one allocation holding its implementations,
// built in place in the order of its class's table. Queries by interface ID take constant time.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDataBase;
struct BossLayout;
class IVokStream;

class Boss final : public IVokUnknown {
public:
    IVokUnknown* QueryInterface(VokIID iid) const override;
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
    Boss(const BossLayout& layout, IDataBase* db, UID uid)
        : fLayout(layout)
        , fDataBase(db)
        , fUID(uid)
    {
    }
    ~Boss() override = default;
    IVokUnknown** Slots() const;
    /// Takes the implementations down and frees the boss.
    void Destroy() const;

    const BossLayout& fLayout;
    IDataBase* fDataBase;
    UID fUID;
    mutable int32 fRefCount = 1;
};

/// The boss of any implementation or interface, not counted; nullptr for nullptr.
Boss* GetBoss(const IVokUnknown* obj);
UID GetUID(const IVokUnknown* obj);
IDataBase* GetDataBase(const IVokUnknown* obj);
UIDRef GetUIDRef(const IVokUnknown* obj);
ClassID GetClass(const IVokUnknown* obj);
