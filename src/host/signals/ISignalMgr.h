#pragma once
// Sends one signal to its responders. A sender makes a signal-manager boss by class ID with
// CreateObject, fills the signal data on it, then: SetSignal, CollectResponders,
// CallNextResponder while CountPendingResponders is above 0 until one answers non-zero,
// and EndSignal last. Send does all of that.

#include "host/om/IVokUnknown.h"

class ISignalMgr : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16a};

    /// The signal is the service whose providers respond to it.
    virtual void SetSignal(ServiceID signal) = 0;
    virtual ServiceID GetSignalID() const = 0;

    /// Finds the responders of the signal, in the order of their declaration; answers their
    /// number. Responders already collected and not yet called are dropped first.
    virtual int32 CollectResponders() = 0;
    virtual int32 CountPendingResponders() const = 0;
    /// Calls the next responder and answers the global error it leaves: non-zero means it
    /// failed, and the responders called before it are told (IResponder::SignalFailed).
    /// kNoError when none is pending.
    virtual ErrorCode CallNextResponder() = 0;
    /// Drops the responders; the signal data stay for the sender to read.
    virtual void EndSignal() = 0;

    /// Sends the signal: calls its responders in order until one fails, then ends it. Answers
    /// the error of the one that failed, else kNoError.
    ErrorCode Send(ServiceID signal)
    {
        SetSignal(signal);
        CollectResponders();
        ErrorCode error = kNoError;
        while (error == kNoError && CountPendingResponders() > 0)
            error = CallNextResponder();
        EndSignal();
        return error;
    }

    /// What responders record for each other during one signal, by an ID of their choice;
    /// 0 for an ID nobody set.
    virtual int32 QueryIDState(int32 id) const = 0;
    virtual void SetIDState(int32 id, int32 state) = 0;
};
