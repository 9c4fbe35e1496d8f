#pragma once
// Whether a page item is hidden: it stays in the document but is neither drawn nor printed.

#include "host/items/ItemInterfaceIDs.h"
#include "host/om/IVokUnknown.h"

class IItemHiddenData : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IITEMHIDDENDATA;

    virtual bool16 IsHidden() const = 0;
    /// Undoable; the value held already changes nothing.
    virtual void SetHidden(bool16 hidden) = 0;
};
