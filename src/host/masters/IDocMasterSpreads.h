#pragma once
// The master spreads of a document, in order.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocMasterSpreads : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1401};

    virtual int32 CountMasterSpreads() const = 0;
    /// kInvalidUID outside 0 to CountMasterSpreads() - 1.
    virtual UID GetNthMasterSpreadUID(int32 index) const = 0;
    /// -1 when absent.
    virtual int32 FindMasterSpreadIndex(UID master) const = 0;
    /// Inserts before at; -1 or the count appends. Another at outside the list changes nothing.
    virtual void InsertMasterSpread(UID master, int32 at) = 0;
    virtual void RemoveMasterSpread(UID master) = 0;
    /// The master spread with both name parts, kInvalidUID when there is none.
    virtual UID FindMasterSpreadByName(const VokString& prefix, const VokString& baseName) const = 0;
};
