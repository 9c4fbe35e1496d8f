#pragma once
// On a page item: the master page item it overrides, if any, and which of the master item's
// properties it has made its own (its link records).

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

/// The properties of a master item that an override keeps of its own, one code each.
using MasterLinkList = std::vector<int32>;

class IMasterItemLink : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x140c};

    /// kInvalidUID when the item overrides no master item.
    virtual UID GetMasterItemUID() const = 0;
    /// Only the master override utilities set it, together with the master item's overrides.
    virtual void SetMasterItemUID(UID master) = 0;
    virtual void GetLinkList(MasterLinkList& out) const = 0;
    virtual void SetLinkList(const MasterLinkList& links) = 0;
};
