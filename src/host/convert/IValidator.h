#pragma once
// Checks a whole document database for damage a plug-in can recognise in its own data.

#include "host/db/IDataBase.h"
#include "host/om/IVokUnknown.h"

class IValidator : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11101};

    /// The check run on a document that was just opened.
    virtual int32 ValidateOpened(IDataBase* db) = 0;
    /// The check run before a document is saved.
    virtual int32 ValidateBeforeSave(IDataBase* db) = 0;
    /// The number of problems found; 0 when there are none.
    virtual int32 Validate(IDataBase* db) = 0;
};
