#pragma once
// Responders of a test's own: a boss class that serves the signals it names through the
// responder R, defined once for the whole run.

#include "host/om/IObjectModel.h"
#include "host/om/Implementation.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/CResponder.h"
#include "host/signals/IResponder.h"
#include "host/signals/SignalIDs.h"

#include <initializer_list>

/// Defines the class `id`, whose responder R (a CResponder) answers the signals; the class and
/// R's implementation share the id. A class defined already is left as it is.
template <class R>
void DeclareResponder(uint32 id, std::initializer_list<ServiceID> signals, PluginID plugin = kInvalidPlugin)
{
    const ClassID cls{id};
    const ImplementationID impl{id};
    if (TheObjectModel().IsClassDefined(cls))
        return;
    TheObjectModel().AddImplementation(plugin, impl, &CreateInPlace<R>, &DestroyInPlace<R>,
        &SizeOfImplementation<R>, nullptr, nullptr, nullptr);
    const BossEntry entries[]
        = {{ITarvServiceProvider::kIID, kResponderServiceProviderImpl}, {IResponder::kIID, impl}};
    TheObjectModel().AddClass(cls, kInvalidClass, entries);
    ResponderServices::Declare(cls, signals);
}
