#pragma once
// The base of responders. Its boss pairs it with the host's responder service provider,
// which serves the signals declared for the boss's class with ResponderServices::Declare.

#include "host/om/CVokUnknown.h"
#include "host/signals/IResponder.h"

#include <initializer_list>
#include <vector>

class CResponder : public CVokUnknown<IResponder> {
public:
    explicit CResponder(Boss* boss)
        : CVokUnknown<IResponder>(boss)
    {
    }
    virtual ~CResponder() = default;

    ServiceID GetResponderService() const override;
    void SignalFailed(ISignalMgr*) override { }
};

namespace ResponderServices {
/// Declares a responder boss class and the signals it answers; it joins the providers of
/// those services after the classes declared before it. Returns true, so that a static
/// initializer can call it.
bool Declare(ClassID responder, std::initializer_list<ServiceID> signals);
/// The signals declared for the class; empty when none.
const std::vector<ServiceID>& SignalsOf(ClassID responder);
} // namespace ResponderServices
