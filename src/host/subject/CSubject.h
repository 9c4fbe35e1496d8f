/*
 * Declares a subject that holds its observers in a plain list, each tied to one protocol.
 * Attaching and detaching edit that list, and both forms of announcement read it, passing on the
 * origin they are given.
 */
#pragma once
// The host's subject implementation; a boss adds it to take observers.

#include "host/om/CVokUnknown.h"
#include "host/subject/ISubject.h"

#include <vector>

class CSubject : public CVokUnknown<ISubject> {
public:
    explicit CSubject(Boss* boss)
        : CVokUnknown<ISubject>(boss)
    {
    }

    void AttachObserver(IObserver* observer, VokIID protocol) override;
    void DetachObserver(IObserver* observer, VokIID protocol) override;
    bool IsAttached(const IObserver* observer, VokIID protocol) const override;

    using ISubject::Change;
    using ISubject::ModelChange;
    void Change(ISubject* origin, ClassID change, VokIID protocol, void* changedBy) override;
    void ModelChange(ISubject* origin, ClassID change, VokIID protocol, void* changedBy,
        LazyNotificationData* data) override;

    bool IsMuted() const override { return fMuted; }
    void Mute(bool mute) override { fMuted = mute; }

private:
    struct Attachment {
        // Not counted, so an observer must detach under each of its protocols before it is
        // destroyed.
        IObserver* observer;
        VokIID protocol;
    };
    std::vector<Attachment> fObservers;
    bool fMuted = false;
};
