#pragma once
// An ordered list of UIDs that a persistent implementation stores: a count, then the UIDs.

#include "host/db/IVokStream.h"
#include "host/db/UIDRef.h"

class PersistUIDList : public UIDList {
public:
    explicit PersistUIDList(IDataBase* db)
        : UIDList(db)
    {
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = Length();
        if (!s->XferCount(n, int32(sizeof(uint32)))) {
            Clear();
            return;
        }
        if (s->IsReading()) {
            UIDs().assign(std::size_t(n), kInvalidUID);
        }
        for (UID& uid : UIDs())
            s->XferReference(uid);
    }
};
