#include "host/items/CPersistUIDRefData.h"

#include "host/db/IVokStream.h"

void CPersistUIDRefData::SetUID(const UID& uid)
{
    if (uid == fUID)
        return;
    PreDirty(kInvalidImpl, true);
    fUID = uid;
}

void CPersistUIDRefData::ReadWrite(IVokStream* s, ImplementationID)
{
    UID uid = fUID;
    s->XferReference(uid);
    if (!s->Failed())
        fUID = uid;
}
