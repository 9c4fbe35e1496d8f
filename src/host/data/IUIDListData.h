#pragma once
// A list of objects of one database, carried by a command beside its item list.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IUIDListData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1006};

    virtual void Set(const UIDList& list) = 0;
    virtual const UIDList& GetList() const = 0;
    virtual IDataBase* GetDataBase() const = 0;
};
