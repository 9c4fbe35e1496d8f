#pragma once
// Whether an object may be deleted. An object without this interface may always be.

#include "host/om/IVokUnknown.h"

/// A delete command met an object whose deletion is blocked.
inline constexpr ErrorCode kDeletionBlockedError = 0x771d;

class IDeletionGuard : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7710};

    virtual bool16 IsDeletionBlocked() const = 0;
    /// Marks the object before it stores the flag: the block is undone like any data.
    virtual void SetDeletionBlocked(bool16 blocked) = 0;
};
