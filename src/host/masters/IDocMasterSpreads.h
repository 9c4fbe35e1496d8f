#pragma once
// The master spreads of a document, in order.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGeometry;

class IDocMasterSpreads : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1401};

    virtual int32 CountMasterSpreads() const = 0;
    /// kInvalidUID outside 0 to CountMasterSpreads() - 1.
    virtual UID GetMasterSpreadUIDAt(int32 index) const = 0;
    /// A counted reference to the master spread there; nullptr outside the list.
    virtual IGeometry* QueryMasterSpreadAt(int32 index) const = 0;
    /// -1 when absent.
    virtual int32 FindMasterSpreadIndex(UID master) const = 0;
    /// The index of the master spread whose interface object is; -1 when absent or nullptr.
    virtual int32 FindMasterSpreadIndexOf(const IVokUnknown* object) const = 0;
    /// Inserts before at; -1 or the count appends. Another at outside the list changes nothing.
    virtual void InsertMasterSpread(UID master, int32 at) = 0;
    virtual void RemoveMasterSpread(UID master) = 0;
    /// The master spread with both name parts, kInvalidUID when there is none.
    virtual UID FindMasterByName(const VokString& prefix, const VokString& baseName) const = 0;
};
