#pragma once
// A responder: the part of a service-provider boss that answers the signals it serves.

#include "host/om/IVokUnknown.h"

class ISignalMgr;

class IResponder : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10801};

    /// The first signal that the responder's boss serves; kInvalidService when none.
    virtual ServiceID GetResponderService() const = 0;
    /// Does the responder's work; failure is the global error it sets.
    virtual void Respond(ISignalMgr* signalMgr) = 0;
    /// A responder after this one failed the same signal.
    virtual void SignalFailed(ISignalMgr* signalMgr) = 0;
};
