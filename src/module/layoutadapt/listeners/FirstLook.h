#pragma once
// What a listener's first look at a spread keeps of it: the rectangles and matrices of its
// pages and the bounds and matrices of its items, taken as they lie. Sorting the items onto
// the pages measures every item against every page; the listeners that need to know which
// items lay on which page before a transaction changed the spread sort these records at the
// end, when they find they need them, and most never do.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <boost/container/small_vector.hpp>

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
    std::vector<Item> fItems;
};
