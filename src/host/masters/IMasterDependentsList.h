#pragma once
// What depends on a master spread: the pages that show it.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMasterDependentsList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x373e};

    /// Appends, once each, the pages of the master's document that have this master applied.
    virtual void AppendDependents(UIDList* out) const = 0;
};
