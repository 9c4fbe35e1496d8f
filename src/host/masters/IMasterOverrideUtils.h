#pragma once
// Keeping the two ends of a master item link together: the override's IMasterItemLink and
// the master item's IMasterItemOverrides. Every change is recorded for undo.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMasterOverrideUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1415};

    /// Makes overrideItem, on page, an override of master. An override of another master item
    /// leaves that one first. Nothing when either item lacks its side of the link.
    virtual void LinkOverride(const UIDRef& master, const UIDRef& overrideItem, const UIDRef& page) const = 0;
    /// Undoes a link made by LinkOverride; nothing when overrideItem is not master's override.
    virtual void UnlinkOverride(
        const UIDRef& master, const UIDRef& overrideItem, const UIDRef& page) const = 0;
    /// Unlinks every override of master, or only those on page when page is not kInvalidUID.
    virtual void DetachOverrides(IDataBase* db, UID master, UID page) const = 0;
    /// Whether the document keeps an item map (IDuplicatedItemMap) of what was copied into it.
    virtual bool16 IsItemMapEnabled(IDataBase* db) const = 0;
};
