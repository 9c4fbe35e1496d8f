/*
 * Keeps live objects in a table indexed by UID and reports creations, deletions and coming changes
 * to the open transaction. Undo and redo take objects out and put them back through Unlink and
 * Relink, which record nothing themselves. Code about to change a persistent implementation calls
 * the free PreDirty first; it finds the boss, slot and database and passes them to the member of
 * the same name.
 */
#include "host/db/IDataBase.h"

#include "host/db/Transaction.h"
#include "host/m2m/M2M.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"

#include <utility>
#include <vector>

namespace {

// Objects live in a table indexed by UID. The table holds one reference to each live boss.
class DataBase final : public IDataBase {
public:
    explicit DataBase(std::string name)
        : fName(std::move(name))
        , fSerial(++sLastSerial)
    {
    }
    ~DataBase() override
    {
        // Release in reverse so that children go before the root that lists them.
        for (auto it = fObjects.rbegin(); it != fObjects.rend(); ++it)
            if (Boss* boss = std::exchange(*it, nullptr))
                boss->Release();
    }

    const std::string& GetName() const override { return fName; }
    uint64 GetSerialNumber() const override { return fSerial; }
    UID GetRootUID() const override { return fRoot; }
    void SetRootUID(UID root) override { fRoot = root; }

    ClassID GetClass(UID uid) const override
    {
        Boss* boss = FindBoss(uid);
        return boss ? boss->GetClass() : kInvalidClass;
    }

    UID NewObject(ClassID cls) override
    {
        // Asked before a UID is taken, so a class that cannot be made uses up no number.
        if (!TheObjectModel().CanCreate(cls))
            return kInvalidUID;
        const UID uid{fNextUID};
        ++fNextUID;
        Grow(uid);
        // The boss is listed under its UID before its implementations are built.
        Boss* boss = CreateBossObject(cls, this, uid);
        if (!boss)
            return kInvalidUID;
        // Does nothing if the boss already stands in the table. Either way the table ends with one
        // reference, and the Release after it gives back the one CreateBossObject returned.
        Relink(uid, boss);
        boss->Release();
        Transaction::RecordCreated(*this, uid, *boss);
        fModified = true;
        return uid;
    }

    void DeleteObject(UID uid) override
    {
        Boss* boss = FindBoss(uid);
        if (!boss)
            return;
        // Recorded before the table lets go: the record takes its own reference, without which the
        // Release below could destroy the boss that undo has to put back.
        Transaction::RecordDeleted(*this, uid, *boss);
        if (Boss* gone = Unlink(uid))
            gone->Release();
        fModified = true;
    }

    void ForEachObject(const std::function<void(UID, Boss&)>& visit) const override
    {
        // Goes by index and reads the size anew each time, so a visit may create objects and make
        // the table grow.
        for (uint32 i = 0; i < fObjects.size(); ++i)
            if (Boss* boss = fObjects[i])
                visit(UID{i}, *boss);
    }

    int32 CountObjects() const override { return fLive; }
    UID GetNextUID() const override { return UID{fNextUID}; }

    void PreDirty(Boss& boss, int32 slot, bool sendMessage) override
    {
        // Set even while the monitor is disabled, since such a change is still to be saved; only
        // the undo record is left out.
        fModified = true;
        if (sendMessage)
            M2M::Send(boss, MessageOfInterface(boss.GetInterfaceIDAt(slot)));
        if (fMonitorDisabled)
            return;
        Transaction::RecordDirty(*this, boss, slot);
    }

    bool IsModified() const override { return fModified; }
    void SetModified(bool modified) override { fModified = modified; }

    Boss* RestoreObject(UID uid, ClassID cls) override
    {
        // Refuses UIDs 0 and 1 and one already in use.
        if (uid.Get() <= kFollowMasterColorUID.Get() || FindBoss(uid))
            return nullptr;
        Grow(uid);
        Boss* boss = CreateBossObject(cls, this, uid);
        if (!boss)
            return nullptr;
        Relink(uid, boss);
        boss->Release();
        // Keeps the next UID above all restored ones in any order of loading: with 12 next,
        // restoring 40 makes it 41, and restoring 7 after that leaves it at 41.
        fNextUID = std::max(fNextUID, uid.Get() + 1);
        return boss;
    }

    void SetNextUID(UID next) override { fNextUID = std::max(fNextUID, next.Get()); }

    void RewindNextUID(UID first) override
    {
        if (first.Get() <= kFollowMasterColorUID.Get() || first.Get() >= fNextUID)
            return;
        // With first 10 and next 13, the UIDs 10, 11 and 12 must all be free; one live object
        // among them leaves the next UID at 13.
        for (uint32 uid = first.Get(); uid < fNextUID; ++uid)
            if (FindBoss(UID{uid}))
                return;
        fNextUID = first.Get();
    }

    // Unlink hands the table's reference to the caller; Relink takes one of its own.
    Boss* Unlink(UID uid) override
    {
        Boss* boss = FindBoss(uid);
        if (!boss)
            return nullptr;
        fObjects[uid.Get()] = nullptr;
        --fLive;
        return boss;
    }

    void Relink(UID uid, Boss* boss) override
    {
        Grow(uid);
        // An occupied place is left as it is and no reference is taken, so a second Relink upsets
        // neither the reference count nor fLive.
        if (fObjects[uid.Get()])
            return;
        boss->AddRef();
        fObjects[uid.Get()] = boss;
        ++fLive;
    }

    void DisableChangeMonitor(bool disable) override { fMonitorDisabled = disable; }
    bool IsChangeMonitorDisabled() const override { return fMonitorDisabled; }

private:
    void Grow(UID uid)
    {
        // At least doubles, so that handing out UIDs one by one seldom moves the table: from 8
        // places, UID 8 gives 16 and UID 20 gives 21. The spare places are null, so the table's
        // size is not the number of objects.
        if (uid.Get() >= fObjects.size())
            fObjects.resize(std::max<std::size_t>(uid.Get() + 1, fObjects.size() * 2), nullptr);
    }

    static inline uint64 sLastSerial = 0;
    std::string fName;
    uint64 fSerial;
    // UID 0 is kInvalidUID and UID 1 the "follow master" colour label: objects start at 2.
    uint32 fNextUID = 2;
    UID fRoot = kInvalidUID;
    int32 fLive = 0;
    bool fModified = false;
    bool fMonitorDisabled = false;
};

} // namespace

std::unique_ptr<IDataBase> CreateDataBase(std::string name)
{
    return std::make_unique<DataBase>(std::move(name));
}

DBChangesMonitorDisabler::DBChangesMonitorDisabler(IDataBase* db)
    : fDataBase(db)
    , fWasDisabled(db && db->IsChangeMonitorDisabled())
{
    if (fDataBase)
        fDataBase->DisableChangeMonitor(true);
}

DBChangesMonitorDisabler::~DBChangesMonitorDisabler()
{
    // Puts back the state found at the start rather than false, so an inner disabler that ends
    // does not switch recording on under an outer one.
    if (fDataBase)
        fDataBase->DisableChangeMonitor(fWasDisabled);
}

void PreDirty(const IVokUnknown* impl, ImplementationID, bool sendMessage)
{
    Boss* boss = GetBoss(impl);
    // A boss outside any database has nothing to save or undo.
    if (!boss || !boss->GetDataBase())
        return;
    const int32 slot = boss->FindSlot(impl);
    if (slot < 0)
        return;
    boss->GetDataBase()->PreDirty(*boss, slot, sendMessage);
}
