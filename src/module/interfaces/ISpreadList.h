#pragma once
// The document's spreads in order, and so the order of all its pages.

#include "host/base/IIterator.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGeometry;

class ISpreadList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x501};

    /// Inserts before at; -1 or the count appends. Any other at lies in 0 to count - 1.
    virtual void InsertSpreadList(const UIDList& spreads, int32 at) = 0;
    virtual void InsertSpreadUID(const UID& spread, int32 at) = 0;
    /// Removes count entries from first; nothing, but a change mark, for count 0 or less.
    virtual void RemoveSpreadRange(int32 first, int32 count) = 0;
    virtual void RemoveSpreadAt(int32 index) = 0;
    /// Takes the spread at from out and inserts it before to (-1: at the end).
    virtual void MoveSpreadTo(int32 from, int32 to) = 0;

    /// A counted reference to the spread's geometry; nullptr outside the list.
    virtual IGeometry* QuerySpreadAt(int32 index) const = 0;
    /// kInvalidUID outside the list.
    virtual UID GetSpreadUIDAt(int32 index) const = 0;
    virtual int32 CountSpreads() const = 0;
    /// -1 when absent.
    virtual int32 FindSpreadIndex(const UID& spread) const = 0;
    virtual int32 FindSpreadIndexOf(const IVokUnknown* spread) const = 0;

    /// A walk over every page of the document in order; the caller owns it.
    virtual IIterator* CreatePageIterator() const = 0;
};
