/*
 * Passes one list, fRecords, through the recording, applying and releasing calls of ISpreadUtils
 * over the guard's lifetime.
 */
#include "module/spread/ScopedPagePlacements.h"

#include "host/db/IDataBase.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpreadList.h"

ScopedPagePlacements::ScopedPagePlacements(IDataBase* db, int32 firstSpread)
    : fUtils(QueryUtils<ISpreadUtils>())
{
    if (!fUtils || !db)
        return;
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    if (spreads)
        fUtils->RecordPagePlacements(firstSpread, spreads.get(), fRecords);
}

ScopedPagePlacements::~ScopedPagePlacements()
{
    // After Apply this is the second release of fRecords, so ReleasePagePlacements must accept a
    // list already released.
    if (fUtils)
        fUtils->ReleasePagePlacements(fRecords);
}

void ScopedPagePlacements::Apply()
{
    if (!fUtils)
        return;
    fUtils->ApplyPagePlacements(fRecords);
    fUtils->ReleasePagePlacements(fRecords);
}
