#pragma once
// Following a page's master: the master page it takes, and the page at the end of its master
// chain whose own values a page shows.

#include "host/masters/IPageMasterInfo.h"
#include "host/om/InterfacePtr.h"

/// The interface iid of the master page that page takes, when a master is applied to it;
/// empty otherwise.
InterfacePtr<IVokUnknown> QueryAppliedMasterPage(const IVokUnknown* page, VokIID iid);

/// Starting at values (the IColumns or IMargins of a page), the values of the last page of the
/// master chain: each page that does not override its master hands over to its master page.
template <class Values> InterfacePtr<Values> FollowMasterChain(const Values* values)
{
    InterfacePtr<Values> owner(values, Values::kIID);
    for (int32 step = 0; owner && !owner->GetOverridesMaster() && step < kMaxMasterChainLength; ++step) {
        InterfacePtr<IVokUnknown> master = QueryAppliedMasterPage(owner.get(), Values::kIID);
        if (!master)
            break;
        owner = InterfacePtr<Values>(static_cast<Values*>(master.forget()));
    }
    return owner;
}
