/*
 * Passes both lookups on to the database; without one they answer false or nullptr.
 */
#include "host/db/UIDRef.h"

#include "host/db/IDataBase.h"

bool UIDRef::ExistsInDB() const
{
    return fDataBase && fDataBase->IsValidUID(fUID);
}

IVokUnknown* UIDRef::Instantiate(VokIID iid) const
{
    return fDataBase ? fDataBase->Instantiate(fUID, iid) : nullptr;
}
