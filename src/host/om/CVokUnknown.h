#pragma once
// The base of every implementation: queries and reference counts go to the owning boss.

#include "host/om/Boss.h"

/// Marks impl's data as about to change, so that undo can restore it. With sendMessage the
/// interface's ID goes out as a model-to-model message before the change.
void PreDirty(const IVokUnknown* impl, ImplementationID id = kInvalidImpl, bool sendMessage = true);

template <class I> class CVokUnknown : public I {
public:
    explicit CVokUnknown(Boss* boss)
        : fBoss(boss)
    {
    }

    IVokUnknown* QueryInterface(VokIID iid) const override { return fBoss->QueryInterface(iid); }
    void AddRef() const override { fBoss->AddRef(); }
    void Release() const override { fBoss->Release(); }

protected:
    // The boss's UID, database and reference come from fBoss (fBoss->GetUID(), ...), which
    // costs no query, not from members here: a member of the same name would silently
    // implement an interface method that an implementation forgot to override.
    void PreDirty(ImplementationID id = kInvalidImpl, bool sendMessage = true) const
    {
        ::PreDirty(this, id, sendMessage);
    }

    Boss* const fBoss;
};
