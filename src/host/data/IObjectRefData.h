#pragma once
// A reference together with an object that lives outside any database (a view, a document
// being received); the object is held counted until the data changes or goes.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IObjectRefData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1005};

    virtual void Set(const UIDRef& ref, const IVokUnknown* object) = 0;
    /// Not counted; nullptr when none was given.
    virtual IVokUnknown* GetObject() const = 0;
    virtual UIDRef GetRef() const = 0;
};
