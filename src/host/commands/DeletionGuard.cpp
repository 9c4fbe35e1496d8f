// The host's deletion guard. Stream layout: the flag as a bool16.

#include "host/commands/IDeletionGuard.h"
#include "host/commands/ItemCommandIDs.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class DeletionGuard final : public CVokUnknown<IDeletionGuard> {
public:
    explicit DeletionGuard(Boss* boss)
        : CVokUnknown<IDeletionGuard>(boss)
    {
    }
    bool16 IsDeletionBlocked() const override { return fBlocked; }
    void SetDeletionBlocked(bool16 blocked) override
    {
        // Reduces any nonzero value to kTrue, so that the comparison below holds: 5 given to a
        // guard already blocked changes nothing and does not mark the object.
        const bool16 value = blocked ? kTrue : kFalse;
        if (value == fBlocked)
            return;
        PreDirty();
        fBlocked = value;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // Serves both directions: writing sends the copy out, reading replaces it. After a failed
        // transfer the flag keeps its former value.
        bool16 v = fBlocked;
        s->XferBool16(v);
        if (!s->Failed())
            fBlocked = v ? kTrue : kFalse;
    }

private:
    bool16 fBlocked = kFalse;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DeletionGuard, kDeletionGuardImpl);
