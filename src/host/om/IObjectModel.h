#pragma once
// The registry of implementations and boss classes, found on the session.

#include "host/om/IVokUnknown.h"
#include "host/om/Implementation.h"

#include <span>
#include <vector>

class IDataBase;

/// One interface of a boss class and the implementation that answers it.
struct BossEntry {
    VokIID iid;
    ImplementationID impl;
};

class IObjectModel : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x104};

    virtual void AddImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
        DestroyImplementationFn destroy, SizeImplementationFn size, ReadWriteImplementationFn readWrite,
        void* reserved1, void* reserved2)
        = 0;
    /// Declares a boss class, or adds entries to one already declared: its parent's interfaces
    /// first, then the entries in the order they were added.
    virtual void AddClass(ClassID cls, ClassID parent, std::span<const BossEntry> entries) = 0;

    virtual bool IsImplementationRegistered(ImplementationID id) const = 0;
    virtual bool IsClassDefined(ClassID cls) const = 0;
    /// True when every implementation of the class is registered, so that it can be made.
    virtual bool CanCreate(ClassID cls) const = 0;
    virtual PluginID GetImplementationPlugin(ImplementationID id) const = 0;
    /// Whether the class has an interface with that ID.
    virtual bool ClassHasInterface(ClassID cls, VokIID iid) const = 0;
    /// Implementation IDs that two different classes were registered under; the first stays.
    virtual std::vector<ImplementationID> GetConflicts() const = 0;
};

/// The host's object model, also reachable without a session.
IObjectModel& TheObjectModel();

/// A new boss of that class, counted once; nullptr when the class cannot be made.
/// Database objects are made through IDataBase::NewObject instead.
Boss* CreateBossObject(ClassID cls, IDataBase* db = nullptr, UID uid = kInvalidUID);

/// A new object of that class outside any database, as its interface iid.
IVokUnknown* CreateObject(ClassID cls, VokIID iid);
