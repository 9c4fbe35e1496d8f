#pragma once
// The pages of one spread, in page order, and the items that lie on them. Child 0 of the
// spread's hierarchy holds the pages; every other child is a spread layer of a document layer.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/items/geometry/Transform.h"
#include "host/om/Boss.h"
#include "host/om/IVokUnknown.h"

#include <boost/container/small_vector.hpp>

#include <vector>

class IColumns;
class IGeometry;
class IHierarchy;
class ISpreadLayerLink;
class ItemManipulator;
class LayerMask;

class ISpread : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x502};

    /// The spread layer of documentLayer whose guide flag equals guideLayer, searched from the
    /// last child; outIndex gets its child index, or -1 and nullptr when there is none.
    virtual ISpreadLayerLink* QuerySpreadLayerFor(
        const IVokUnknown* documentLayer, int32* outIndex, bool16 guideLayer) const = 0;
    /// The hierarchy of child 0; nullptr when the spread has no children.
    virtual IHierarchy* QueryPageContainer() const = 0;
    virtual void CollectItemsByPageRect(
        int16 mode, UIDList* out, bool16 includePageLayer, bool16 wholeSpread, bool16 extendPages) const = 0;
    /// Sorts every item into the list of the partition it overlaps most; lists has n + 1 entries,
    /// the last for items on none. A nullptr entry throws its items away.
    virtual void CollectItemsByPartition(const std::vector<VokRect>& rects,
        const std::vector<VokMatrix>& matrices, UIDList** lists, int32 defaultIndex) const = 0;
    virtual void CollectItemsPerPage(
        UIDList** lists, bool16 includePages, int32 defaultIndex, bool16 extendPages) const = 0;
    /// As CollectItemsPerPage, of the items only those whose bounds in the spread come near
    /// reach (a rectangle of the spread's coordinates, unbounded if need be): each lands in the
    /// list it lands in there, and the others in none. The pages are listed as there.
    virtual void CollectItemsPerPageWithin(const VokRect& reach, UIDList** lists, bool16 includePages,
        int32 defaultIndex, bool16 extendPages) const = 0;

    virtual int32 CountPages() const = 0;
    /// nullptr outside the pages.
    virtual IGeometry* QueryPageAt(int32 index) const = 0;
    /// kInvalidUID outside 0 to CountPages() - 1.
    virtual UID GetPageUIDAt(int32 index) const = 0;
    virtual IGeometry* QueryClosestPage(const VokPoint& point, int32* outIndex) const = 0;
    /// -1 when the page is not one of this spread's.
    virtual int32 FindPageIndex(UID page) const = 0;

    /// Walks each layer's items from the top of the stacking order down, layers in child
    /// order, skipping layers the mask answers true for. False as soon as the visitor is.
    virtual bool16 VisitSpreadItems(ItemManipulator& visitor, LayerMask* mask) const = 0;
    /// The union of the pages' path bounds; kZeroRect without pages.
    virtual VokRect GetAllPagesBounds(const Transform::CoordinateSpace& space) const = 0;
    virtual VokRect GetItemsBounds(const Transform::CoordinateSpace& space, bool16 collectorFlag) const = 0;
    virtual VokPoint GetRulerOrigin() const = 0;
    virtual IColumns* QueryColumnAtPoint(const VokPoint& point, bool16 horizontal, VokRect* outRect,
        int32* outPageIndex, int32* outColumn) const = 0;
};

/// The spread's pages in order, its page container asked once (asking the spread for each page
/// goes through the container every time).
std::vector<UID> PageUIDsOf(const ISpread& spread);

/// Sorts the spread's items as CollectItemsPerPage does: listOf(i) is the list that takes the
/// items of page i, listOf(CountPages()) the one that takes those on no page. Pages may share
/// a list (it then holds their items in the order of the walk); a nullptr drops them.
template <class ListOf>
void CollectItemsByPage(
    const ISpread& spread, ListOf listOf, bool16 includePages, int32 defaultIndex, bool16 extendPages)
{
    const int32 n = spread.CountPages();
    boost::container::small_vector<UIDList*, 6> lists(std::size_t(n) + 1);
    for (int32 i = 0; i <= n; ++i)
        lists[std::size_t(i)] = listOf(i);
    spread.CollectItemsPerPage(lists.data(), includePages, defaultIndex, extendPages);
}

/// As CollectItemsByPage, sorting only the items near reach (ISpread::CollectItemsPerPageWithin).
template <class ListOf>
void CollectItemsByPageWithin(const ISpread& spread, const VokRect& reach, ListOf listOf, bool16 includePages,
    int32 defaultIndex, bool16 extendPages)
{
    const int32 n = spread.CountPages();
    boost::container::small_vector<UIDList*, 6> lists(std::size_t(n) + 1);
    for (int32 i = 0; i <= n; ++i)
        lists[std::size_t(i)] = listOf(i);
    spread.CollectItemsPerPageWithin(reach, lists.data(), includePages, defaultIndex, extendPages);
}

/// One list for each page, in page order, then one for the items on no page.
inline std::vector<UIDList> ItemsPerPage(
    const ISpread& spread, bool16 includePages, int32 defaultIndex, bool16 extendPages)
{
    std::vector<UIDList> perPage(std::size_t(spread.CountPages()) + 1, UIDList(::GetDataBase(&spread)));
    CollectItemsByPage(
        spread, [&](int32 i) { return &perPage[std::size_t(i)]; }, includePages, defaultIndex, extendPages);
    return perPage;
}
