// The lock flags of a preset, stored with it: the delete and name locks, then three
// reserved values.

#include "host/db/IVokStream.h"
#include "host/styles/CGenStyleLockInfo.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

class DocStyleLockInfo final : public CGenStyleLockInfo {
public:
    using CGenStyleLockInfo::CGenStyleLockInfo;
    ~DocStyleLockInfo() override = default;

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 first = fDeleteLocked;
        int32 second = fNameLocked;
        s->XferInt32(first);
        s->XferInt32(second);
        for (int i = 0; i < 3; ++i) {
            int32 reserved = 0;
            s->XferInt32(reserved);
        }
        if (s->IsReading()) {
            fDeleteLocked = bool16(first);
            fNameLocked = bool16(second);
        }
    }
};

} // namespace

REGISTER_PERSIST_IMPLEMENTATION(DocStyleLockInfo, kDocStyleLockInfoImpl);
