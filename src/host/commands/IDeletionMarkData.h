#pragma once
// Whether a delete command has taken an object on. The mark is document data: a refused or
// undone deletion takes it back with the rest of the transaction.

#include "host/base/IDs.h"
#include "host/om/IVokUnknown.h"

inline constexpr ImplementationID kDeletionMarkDataImpl{0x108b0};

class IDeletionMarkData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x53e};

    /// Marks the object before it stores the flag.
    virtual void Set(bool16 marked) = 0;
    virtual bool16 Get() const = 0;
};
