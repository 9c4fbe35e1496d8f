#pragma once
// What a listener's first look at a spread keeps of it: the rectangles and matrices of its
// pages and the bounds and matrices of its items, taken as they lie. Sorting the items onto
// the pages measures every item against every page; the listeners that need to know which
// items lay on which page before a transaction changed the spread sort these records at the
// end, when they find they need them, and most never do.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <boost/container/small_vector.hpp>

#include <optional>
#include <vector>

class ISpread;

/// The spread's pages and items as the spread sorts them into its pages' partitions
/// (ISpread::CollectItemsPerPage, pages grown over the pasteboard, without the pages in the
/// lists): each item goes to the page it overlaps most, measured in the item's own space.
class PartitionLook {
public:
    PartitionLook() = default;
    /// Takes the spread as it lies now; the pages' sides are asked of the page list in page
    /// order, as the sort asks them.
    explicit PartitionLook(const ISpread& spread);

    bool IsEmpty() const { return fPages.empty(); }
    int32 CountPages() const { return int32(fPages.size()); }
    UID PageAt(int32 i) const { return fPages[std::size_t(i)].uid; }
    /// One list for each page, in page order, then one for the items on no page: what
    /// CollectItemsPerPage gave when the look was taken.
    std::vector<std::vector<UID>> Sort() const;

private:
    struct Page {
        UID uid;
        VokRect rect;
        VokMatrix toSpread;
    };
    struct Item {
        UID uid;
        VokRect bounds;
        VokMatrix toItem;
    };
    boost::container::small_vector<Page, 3> fPages;
    /// On the heap: a look is kept for every page until the end of the transaction, and room
    /// for a few items in place would be held by each of them.
    std::vector<Item> fItems;
};

/// The items of one page of a spread as the spread sorts them by its pages' rectangles
/// (ISpread::CollectItemsByPageRect for the page, pages grown over the pasteboard, without
/// the pages layer): each item with geometry goes to the page whose rectangle shares the
/// most area with it, a tie to the earlier page. With each item it keeps what the page's
/// layout rule asks of the items that lay on the page: their bounds in the page's inner
/// coordinates (ruler guides left out) and the crop item's path bounds there.
class PageItemsLook {
public:
    /// The page's items, in the order of the spread's walk, as the look found them.
    struct Sorted {
        std::vector<UID> items;
        /// The bounds of each item but the ruler guides, in that order.
        std::vector<VokRect> content;
        /// The path bounds of the first item labelled as the crop item.
        std::optional<VokRect> crop;
    };

    PageItemsLook() = default;
    /// Takes the spread as it lies now for its page at index; toPage maps the spread's
    /// coordinates into the page's inner ones. An index that names no page keeps nothing. The
    /// pages' sides are asked of the page structure, as the sort asks them, when the spread
    /// holds an item.
    PageItemsLook(const ISpread& spread, int32 index, const VokMatrix& toPage);

    Sorted Sort() const;

private:
    struct Item {
        UID uid;
        VokRect bounds;
        VokMatrix toSpread;
        bool guide = false;
        VokRect content;
        std::optional<VokRect> crop;
    };
    int32 fIndex = -1;
    boost::container::small_vector<VokRect, 3> fRects;
    /// On the heap: a look is kept for every page until the end of the transaction, and room
    /// for a few items in place would be held by each of them.
    std::vector<Item> fItems;
};
