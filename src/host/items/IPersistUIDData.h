#pragma once
// One UID stored with an object. The same interface answers under several IDs, one for
// each meaning (a document's current spread, a page's colour label, ...).

#include "host/om/IVokUnknown.h"

class IPersistUIDData : public IVokUnknown {
public:
    virtual UID GetUID() const = 0;
    /// Marks the object before it stores the UID.
    virtual void SetUID(const UID& uid) = 0;
};
