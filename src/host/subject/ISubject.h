#pragma once
// Change notification: observers attach to an object's subject for a protocol and hear
// every change announced on it for that protocol.

#include "host/om/IVokUnknown.h"

#include <memory>

class ISubject;

/// Data handed with a model change; each receiver may keep its own copy.
class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;
    virtual std::unique_ptr<LazyNotificationData> Clone() const = 0;
};

class IObserver : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11a};

    virtual void Update(ClassID change, ISubject* origin, VokIID protocol, void* changedBy) = 0;
    /// Model changes, with their data; nothing unless the observer wants them.
    virtual void LazyUpdate(ISubject*, VokIID, const LazyNotificationData*) { }
    /// A disabled observer stays attached and hears nothing.
    virtual bool16 IsEnabled() const { return kTrue; }
};

class ISubject : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x119};

    /// The observer is not counted: it detaches before it goes.
    virtual void AttachObserver(IObserver* observer, VokIID protocol) = 0;
    virtual void DetachObserver(IObserver* observer, VokIID protocol) = 0;
    virtual bool IsAttached(const IObserver* observer, VokIID protocol) const = 0;

    void Change(ClassID change, VokIID protocol, void* changedBy = nullptr)
    {
        Change(this, change, protocol, changedBy);
    }
    virtual void Change(ISubject* origin, ClassID change, VokIID protocol, void* changedBy) = 0;
    void ModelChange(ClassID change, VokIID protocol, void* changedBy, LazyNotificationData* data)
    {
        ModelChange(this, change, protocol, changedBy, data);
    }
    virtual void ModelChange(
        ISubject* origin, ClassID change, VokIID protocol, void* changedBy, LazyNotificationData* data)
        = 0;

    virtual bool IsMuted() const = 0;
    virtual void Mute(bool mute) = 0;
};
