#pragma once
// Following a page to the master page it takes.

#include "host/om/InterfacePtr.h"

/// The interface iid of the master page that page takes, when a master is applied to it and
/// still holds that page; empty otherwise.
InterfacePtr<IVokUnknown> QueryMasterPageOf(const IVokUnknown* page, VokIID iid);

/// The same, as the interface Wanted.
template <class Wanted> InterfacePtr<Wanted> QueryMasterPageOf(const IVokUnknown* page)
{
    return InterfacePtr<Wanted>(static_cast<Wanted*>(QueryMasterPageOf(page, Wanted::kIID).forget()));
}
