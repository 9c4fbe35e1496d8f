// The deletion mark of pages and spreads. Stream layout: the mark as a bool16.

#include "host/commands/IDeletionMarkData.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class DeletionMarkData final : public CVokUnknown<IDeletionMarkData> {
public:
    explicit DeletionMarkData(Boss* boss)
        : CVokUnknown<IDeletionMarkData>(boss)
    {
    }
    void Set(bool16 marked) override
    {
        const bool16 value = marked ? kTrue : kFalse;
        if (value == fMarked)
            return;
        PreDirty();
        fMarked = value;
    }
    bool16 Get() const override { return fMarked; }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        bool16 v = fMarked;
        s->XferBool16(v);
        if (!s->Failed())
            fMarked = v ? kTrue : kFalse;
    }

private:
    bool16 fMarked = kFalse;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DeletionMarkData, kDeletionMarkDataImpl);
