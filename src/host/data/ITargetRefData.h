#pragma once
// The object or database a command works on, as a reference; the null reference when none.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ITargetRefData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1004};

    virtual void Set(const UIDRef& target) = 0;
    /// The reference of obj's boss; the null reference for nullptr.
    virtual void SetObject(const IVokUnknown* obj) = 0;
    virtual void SetDataBaseUID(IDataBase* db, UID uid) = 0;
    virtual UIDRef GetRef() const = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual UID GetUID() const = 0;
};
