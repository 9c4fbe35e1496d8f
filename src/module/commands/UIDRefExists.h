#pragma once
// Whether a reference names an object that exists.

#include "host/db/IDataBase.h"
#include "host/db/UIDRef.h"

inline bool16 UIDRefExists(const UIDRef& ref)
{
    IDataBase* db = ref.GetDataBase();
    return db && ref.GetUID() != kInvalidUID && db->GetClass(ref.GetUID()) != kInvalidClass;
}
