/*
 * Keeps observer and protocol pairs in attach order and announces changes to those of the matching
 * protocol. Both kinds of announcement walk a copy of the list but check each pair against the
 * live one before calling it.
 */
#include "host/subject/CSubject.h"

#include <algorithm>

void CSubject::AttachObserver(IObserver* observer, VokIID protocol)
{
    // A pair is held once, so one announcement can't reach it twice; the same observer may still
    // attach under other protocols.
    if (observer && !IsAttached(observer, protocol))
        fObservers.push_back({observer, protocol});
}

void CSubject::DetachObserver(IObserver* observer, VokIID protocol)
{
    std::erase_if(
        fObservers, [&](const Attachment& a) { return a.observer == observer && a.protocol == protocol; });
}

bool CSubject::IsAttached(const IObserver* observer, VokIID protocol) const
{
    return std::any_of(fObservers.begin(), fObservers.end(),
        [&](const Attachment& a) { return a.observer == observer && a.protocol == protocol; });
}

void CSubject::Change(ISubject* origin, ClassID change, VokIID protocol, void* changedBy)
{
    // An observer may detach itself, or others, while it hears the change.
    const std::vector<Attachment> observers = fObservers;
    // IsAttached must run before IsEnabled: an observer detached earlier in this loop may already
    // be gone, and its pointer is then only compared.
    for (const Attachment& a : observers)
        if (a.protocol == protocol && IsAttached(a.observer, protocol) && a.observer->IsEnabled())
            a.observer->Update(change, origin, protocol, changedBy);
}

void CSubject::ModelChange(
    ISubject* origin, ClassID change, VokIID protocol, void* changedBy, LazyNotificationData* data)
{
    const std::vector<Attachment> observers = fObservers;
    for (const Attachment& a : observers) {
        if (a.protocol != protocol || !IsAttached(a.observer, protocol) || !a.observer->IsEnabled())
            continue;
        a.observer->Update(change, origin, protocol, changedBy);
        a.observer->LazyUpdate(origin, protocol, data);
    }
}
