// The document's current spread and each page's colour label.
#include "host/items/CPersistUIDRefData.h"
#include "host/items/ItemIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// The document's current spread. Setting it always marks the record, so that undo brings
/// back the spread that was current before.
class CurrentSpreadUIDRefData final : public CPersistUIDRefData {
public:
    explicit CurrentSpreadUIDRefData(Boss* boss)
        : CPersistUIDRefData(boss)
    {
    }

    void SetUID(const UID& uid) override
    {
        PreDirty(kUIDRefDataMarkImpl, false);
        StoreUID(uid);
    }
};

/// A page's colour label; a page that was never given one holds "follow master".
class PageColorUIDRefData final : public CPersistUIDRefData {
public:
    explicit PageColorUIDRefData(Boss* boss)
        : CPersistUIDRefData(boss, kFollowMasterColorUID)
    {
    }
};

REGISTER_PERSIST_IMPLEMENTATION(CurrentSpreadUIDRefData, kCurrentSpreadUIDRefDataImpl);
REGISTER_PERSIST_IMPLEMENTATION(PageColorUIDRefData, kPageColorUIDRefDataImpl);
