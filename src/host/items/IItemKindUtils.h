#pragma once
// What kind of page items a list holds.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IItemKindUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c56};

    enum ItemKind : int32 {
        /// A frame that holds text: it is a text container, or its content is one.
        kTextFrameKind = 0,
    };
    enum Match : int32 { kAllItems = 0, kAnyItem = 1 };

    /// Whether all (or any) of the items are of kind; an empty list answers emptyAnswer, and
    /// an unknown kind matches no item.
    virtual bool16 TestItemList(const UIDList& items, int32 kind, int32 match, bool16 emptyAnswer) const = 0;
};
