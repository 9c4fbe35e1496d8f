#pragma once
// A database of objects: a document, or the application's defaults. UIDs are never reused
// (but those of a transaction that was rolled back),
// UID 1 is never an object, and finding an object by UID takes constant time.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"
#include "host/om/Boss.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IDataBase {
public:
    virtual ~IDataBase() = default;

    virtual const std::string& GetName() const = 0;
    /// Told apart from every other database of the run, also one made later at the same
    /// address: serial numbers count up from 1 and are never given out again.
    virtual uint64 GetSerialNumber() const = 0;
    virtual UID GetRootUID() const = 0;
    virtual void SetRootUID(UID root) = 0;

    // Inline, with the table they read: every InterfacePtr made from a database and a UID, and
    // every walk over the hierarchy, asks them.
    /// The live object under uid, not counted; nullptr for a deleted or unknown UID.
    Boss* FindBoss(UID uid) const { return uid.Get() < fObjects.size() ? fObjects[uid.Get()] : nullptr; }
    /// A counted reference to that interface of the object; nullptr when there is none.
    IVokUnknown* Instantiate(UID uid, VokIID iid) const
    {
        Boss* boss = FindBoss(uid);
        return boss ? boss->QueryInterface(iid) : nullptr;
    }
    bool IsValidUID(UID uid) const { return FindBoss(uid) != nullptr; }
    /// kInvalidClass for a UID that names no live object.
    virtual ClassID GetClass(UID uid) const = 0;

    /// Makes an object of that class under a new UID; kInvalidUID when the class cannot be made.
    /// Inside a transaction the creation is recorded, so that undo removes the object.
    virtual UID NewObject(ClassID cls) = 0;
    /// Removes the object from the database. It stays alive while references are held.
    virtual void DeleteObject(UID uid) = 0;

    /// Every live UID in ascending order.
    virtual void ForEachObject(const std::function<void(UID, Boss&)>& visit) const = 0;
    virtual int32 CountObjects() const = 0;
    virtual UID GetNextUID() const = 0;

    /// Records impl's present bytes for undo, once per transaction. See PreDirty().
    virtual void PreDirty(Boss& boss, int32 slot, bool sendMessage) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    /// Loading a stored document: an object of a known class under a given UID, and the
    /// next UID to hand out. Both outside any transaction.
    virtual Boss* RestoreObject(UID uid, ClassID cls) = 0;
    virtual void SetNextUID(UID next) = 0;
    /// For a transaction that is rolled back: the UIDs from first on, which it handed out and
    /// took back, are handed out again, so that the rows are those before it. Does nothing
    /// while any of them names a live object.
    virtual void RewindNextUID(UID first) { (void)first; }

    /// For the undo machinery: take a live object out, or put one back under its UID.
    virtual Boss* Unlink(UID uid) = 0;
    virtual void Relink(UID uid, Boss* boss) = 0;

    /// While a disabler lives, PreDirty on this database records nothing for undo.
    virtual void DisableChangeMonitor(bool disable) = 0;
    virtual bool IsChangeMonitorDisabled() const = 0;

protected:
    /// The live objects by UID, each holding one of the table's references, which the database
    /// that derives from this keeps; empty for one that holds no objects.
    std::vector<Boss*> fObjects;
};

std::unique_ptr<IDataBase> CreateDataBase(std::string name);

/// Changes made while it lives are saved with the database but not undone.
class DBChangesMonitorDisabler {
public:
    explicit DBChangesMonitorDisabler(IDataBase* db);
    ~DBChangesMonitorDisabler();
    DBChangesMonitorDisabler(const DBChangesMonitorDisabler&) = delete;
    DBChangesMonitorDisabler& operator=(const DBChangesMonitorDisabler&) = delete;

private:
    IDataBase* fDataBase;
    bool fWasDisabled;
};
