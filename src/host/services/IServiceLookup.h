#pragma once
// Finds the providers of a service, on the session. Providers are the boss classes declared
// with ServiceProviderClasses::Declare; each says through its ITarvServiceProvider which
// services it serves. A service's providers come in the order of their declaration.

#include "host/om/IVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/session/ISession.h"

#include <initializer_list>
#include <vector>

class IServiceLookup : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x120};

    virtual int32 CountProviders(ServiceID service) const = 0;
    /// A counted reference; nullptr outside 0 to CountProviders() - 1.
    virtual ITarvServiceProvider* QueryProviderAt(ServiceID service, int32 index) const = 0;
    /// The first default provider, else the first provider; nullptr when there is none.
    virtual ITarvServiceProvider* QueryDefaultProvider(ServiceID service) const = 0;
    /// The provider of the service whose boss is of that class; nullptr when none is.
    virtual ITarvServiceProvider* QueryProviderByClass(ServiceID service, ClassID cls) const = 0;
};

/// The interface iid of every provider of the service on the session that has it, in the order
/// of declaration; empty before the session starts.
template <class I> std::vector<InterfacePtr<I>> QueryServiceProviders(ServiceID service, VokIID iid = I::kIID)
{
    std::vector<InterfacePtr<I>> found;
    InterfacePtr<IServiceLookup> lookup(GetExecutionContextSession());
    if (!lookup)
        return found;
    for (int32 i = 0; i < lookup->CountProviders(service); ++i) {
        InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderAt(service, i));
        if (InterfacePtr<I> wanted(provider.get(), iid); wanted)
            found.push_back(std::move(wanted));
    }
    return found;
}

namespace ServiceProviderClasses {
/// Declares boss classes that carry ITarvServiceProvider. Returns true, so that a static
/// initializer can call it.
bool Declare(std::initializer_list<ClassID> classes);
} // namespace ServiceProviderClasses
