#pragma once
// Turns lists of pages and spreads into the objects that commands on them work on.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPageItemListUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c45};

    enum FilterMode : int32 {
        /// The spreads that hold any of the listed pages.
        kSpreadsWithAnyPage = 0,
        /// The spreads all of whose pages are listed.
        kSpreadsWithAllPages = 1,
    };

    /// The spreads of the listed pages by mode, each once, in the order of their first page
    /// in the list; a listed spread stands for itself; other objects are left out.
    virtual UIDList FilterTargets(const UIDList& pages, FilterMode mode) const = 0;
    /// Each entry in order: a spread's pages, or the entry itself when it is no spread.
    virtual UIDList ListItems(const UIDList& items) const = 0;
};
