/*
 * Walks the database's objects and writes each persistent slot through a writing stream of its
 * own, gathering the bytes by UID.
 */
#include "tests/support/StoredBytes.h"

#include "host/om/Boss.h"

DocumentBytes StoredBytes(const IDataBase& db)
{
    DocumentBytes out;
    db.ForEachObject([&](UID uid, Boss& boss) {
        StoredObject& object = out[uid];
        object.cls = boss.GetClass();
        for (int32 slot = 0; slot < boss.CountImplementations(); ++slot) {
            // Skipped slots leave no gap: if only 0 and 2 persist, slots[1] holds slot 2's bytes.
            if (!boss.IsPersistentSlot(slot))
                continue;
            IVokStream s = IVokStream::ForWriting();
            boss.ReadWriteSlot(slot, s);
            object.slots.push_back(s.TakeBytes());
        }
    });
    return out;
}
