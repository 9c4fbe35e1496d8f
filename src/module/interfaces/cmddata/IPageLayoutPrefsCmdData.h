#pragma once
// The data of the page layout preferences command; both flags always apply.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPageLayoutPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x53b};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, bool16 allowPageShuffle, bool16 reshuffleSpreads) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetAllowPageShuffle() const = 0;
    virtual bool16 GetReshuffleSpreads() const = 0;
};
