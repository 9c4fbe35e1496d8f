// The deletion mark of pages and spreads. Stream layout: the mark as a bool16, read back as
// unmarked.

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
        // A mark lives only while its deletion runs: one read back (from a file, or by undo
        // and redo, which give back bytes from before a deletion or of an object it removed)
        // is no deletion running, and would keep the object from ever being deleted.
        if (!s->Failed())
            fMarked = s->IsReading() ? kFalse : (v ? kTrue : kFalse);
    }

private:
    bool16 fMarked = kFalse;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DeletionMarkData, kDeletionMarkDataImpl);
