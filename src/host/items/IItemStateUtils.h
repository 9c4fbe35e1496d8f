#pragma once
// The hidden state of page items, as layout snapshots record and restore it.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IItemStateUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c5f};

    /// False for an object that cannot be hidden.
    virtual bool16 IsItemHidden(const UIDRef& item) const = 0;
    /// Undoable; objects that cannot be hidden are skipped.
    virtual void HideItems(const UIDList& items) const = 0;
    virtual void ShowItems(const UIDList& items) const = 0;
};
