#pragma once
// Turning lists of pages and spreads into the objects a command works on.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPageItemListUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c45};

    /// Appends, for each entry in order, a spread's pages, or the entry itself when it is no
    /// spread. out keeps its database when it has one, else takes that of items.
    virtual void ListItems(const UIDList& items, UIDList& out) const = 0;
    /// Appends the spreads that the entries (pages or spreads) stand for, each once, in the
    /// order first met: in mode 0 every spread that holds a listed page or is listed itself,
    /// in mode 1 only those all of whose pages are listed (or that are listed).
    virtual void FilterTargets(const UIDList& items, UIDList& out, int32 mode) const = 0;
};
