#pragma once
// Turns lists of pages into the objects that commands on them work on.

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
    /// in the list; objects that are not pages of a spread are left out.
    virtual UIDList FilterTargets(const UIDList& pages, FilterMode mode) const = 0;
};
