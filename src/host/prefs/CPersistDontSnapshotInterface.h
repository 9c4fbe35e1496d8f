#pragma once
// Data that is saved with its database but never undone: view-like preferences, and the
// show and lock flags of a workspace.

#include "host/om/CVokUnknown.h"

/// PreDirty while the database's change monitor is off: the change is saved, and no undo
/// step records it.
void PreDirtyUnmonitored(
    const IVokUnknown* impl, ImplementationID id = kInvalidImpl, bool sendMessage = true);

/// The base of an implementation whose changes are saved but not undone; its setters mark
/// themselves with PreDirtyUnmonitored.
template <class I> class CPersistDontSnapshotInterface : public CVokUnknown<I> {
public:
    explicit CPersistDontSnapshotInterface(Boss* boss)
        : CVokUnknown<I>(boss)
    {
    }

protected:
    void PreDirtyUnmonitored(ImplementationID id = kInvalidImpl, bool sendMessage = true) const
    {
        ::PreDirtyUnmonitored(this, id, sendMessage);
    }
};
