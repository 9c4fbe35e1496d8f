#pragma once
// Watching what a change says: observers of a subject, and the model messages that
// PreDirty and the hierarchy send.

#include "host/db/UIDRef.h"
#include "host/m2m/M2M.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Attached to a subject for one protocol while it lives; records each change it hears, with
/// what the lazy announcement after it says.
class RecordingObserver final : public IObserver {
public:
    struct Heard {
        ClassID change;
        ISubject* origin;
        /// Whether a lazy announcement followed the change; for a list of UIDs, the objects it
        /// names as changed and as added.
        bool lazy = false;
        std::optional<std::vector<UID>> changed;
        std::optional<std::vector<UID>> added;
    };

    /// The subject is not counted: the caller keeps it while the observer lives.
    RecordingObserver(ISubject* subject, VokIID protocol)
        : fSubject(subject)
        , fProtocol(protocol)
    {
        if (fSubject)
            fSubject->AttachObserver(this, fProtocol);
    }
    /// Keeps the object's subject while it lives.
    RecordingObserver(const UIDRef& on, VokIID protocol)
        : fHeld(on)
        , fSubject(fHeld.get())
        , fProtocol(protocol)
    {
        if (fSubject)
            fSubject->AttachObserver(this, fProtocol);
    }
    ~RecordingObserver() override
    {
        if (fSubject)
            fSubject->DetachObserver(this, fProtocol);
    }
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        return iid == IObserver::kIID ? const_cast<RecordingObserver*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }

    void Update(ClassID change, ISubject* origin, VokIID, void*) override
    {
        fHeard.push_back({change, origin, false, {}, {}});
    }
    void LazyUpdate(ISubject*, VokIID, const LazyNotificationData* data) override
    {
        if (!data || fHeard.empty())
            return;
        Heard& last = fHeard.back();
        last.lazy = true;
        if (const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data)) {
            last.changed = list->GetChanged();
            last.added = list->GetAdded();
        }
    }

    /// The changes heard, in order.
    std::vector<ClassID> Changes() const
    {
        std::vector<ClassID> changes;
        for (const Heard& h : fHeard)
            changes.push_back(h.change);
        return changes;
    }
    /// How often it heard that change.
    int32 Count(ClassID change) const
    {
        return int32(
            std::count_if(fHeard.begin(), fHeard.end(), [&](const Heard& h) { return h.change == change; }));
    }

    std::vector<Heard> fHeard;

private:
    InterfacePtr<ISubject> fHeld;
    ISubject* fSubject;
    VokIID fProtocol;
};

/// Records every model message while it lives.
class MessageRecorder {
public:
    struct Sent {
        UIDRef object;
        M2MMessageID message;
        bool operator==(const Sent&) const = default;
    };

    MessageRecorder()
        : fBefore(M2M::SetTap([this](const UIDRef& o, M2MMessageID m) {
            fSent.push_back({o, m});
        }))
    {
    }
    ~MessageRecorder() { M2M::SetTap(std::move(fBefore)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    /// The messages about one object, in order.
    std::vector<M2MMessageID> About(UID uid) const
    {
        std::vector<M2MMessageID> out;
        for (const Sent& s : fSent)
            if (s.object.GetUID() == uid)
                out.push_back(s.message);
        return out;
    }

    std::vector<Sent> fSent;

private:
    M2M::Tap fBefore;
};
