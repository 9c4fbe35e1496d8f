#pragma once
// The base of observers that live on a boss. The attach ID is the interface under which the
// observer's boss carries it; observers attach to a subject with it and detach before they go.

#include "host/om/CVokUnknown.h"
#include "host/subject/ISubject.h"

class CObserver : public CVokUnknown<IObserver> {
public:
    CObserver(Boss* boss, VokIID attachIID)
        : CVokUnknown<IObserver>(boss)
        , fAttachIID(attachIID)
    {
    }
    virtual ~CObserver() = default;

    /// Observers of a subject known in advance attach here; the base attaches to nothing.
    virtual void AutoAttach() { }
    virtual void AutoDetach() { }
    void SetAttachIID(VokIID iid) { fAttachIID = iid; }
    VokIID GetAttachIID() const { return fAttachIID; }
    void SetEnabled(bool16 enabled) { fEnabled = enabled ? kTrue : kFalse; }
    bool16 IsEnabled() const override { return fEnabled; }
    void LazyUpdate(ISubject*, VokIID, const LazyNotificationData*) override { }

private:
    VokIID fAttachIID;
    bool16 fEnabled = kTrue;
};
