#pragma once
// A boss that provides a service: whoever needs the service finds its providers through
// IServiceLookup and queries the provider's boss for the interfaces the service defines.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

#include <vector>

/// The version of this interface that the lookup serves; providers answering another are skipped.
inline constexpr int32 kServiceProviderInterfaceVersion = 2;

class ITarvServiceProvider : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x121};

    virtual void GetProviderName(VokString& out) const = 0;
    virtual ServiceID GetProvidedServiceID() const = 0;
    /// The provider that IServiceLookup::QueryDefaultProvider prefers.
    virtual bool16 IsDefaultProvider() const = 0;
    /// True: the lookup keeps one boss of the provider for every caller. False: each query
    /// makes a new boss, which lives as long as the caller's reference.
    virtual bool16 IsSharedInstance() const = 0;
    virtual bool16 HasMultipleIDs() const = 0;
    /// Appends every service the provider serves.
    virtual void GetServiceIDs(std::vector<ServiceID>& out) const = 0;
    virtual int32 GetInterfaceVersion() const = 0;
};
