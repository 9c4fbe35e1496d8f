#pragma once
// The host's rules for the structure of pages: limits, sizes, binding, sides, and which page
// governs another page's margins and columns.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ICommand;
class IColumns;
class IHierarchy;
class IMargins;
class ISpread;

/// Page sides as IPageList::GetPageSide answers them.
enum PageSide : int32 {
    kLeftPage = 0,
    kUnsidedPage = 1,
    kRightPage = 2,
};

/// The direction pages run in: their spine is on the left or on the right of each page.
enum DocumentBinding : int32 {
    kLeftToRightBinding = 0,
    kRightToLeftBinding = 1,
};

class IPageStructureUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x832};

    /// The most pages a document may have.
    virtual int32 GetPublicationPageLimit() const = 0;
    /// The most pages a spread may have.
    virtual int32 GetSpreadPageLimit() const = 0;
    /// The document's binding: kLeftToRightBinding or kRightToLeftBinding.
    virtual int32 GetDocumentBinding(IDataBase* document) const = 0;
    /// The pages a spread should hold: the pages per spread, but 1 for a facing-pages spread
    /// whose first page has an odd number.
    virtual int32 GetExpectedPageCount(const UIDRef& spread) const = 0;

    /// A counted shuffle command that redistributes the document's pages over its spreads from
    /// startSpread to endSpread; a null reference stands for that end of the document.
    /// nullptr when the document has no spreads.
    virtual ICommand* CreateReshuffleCommand(
        const UIDRef& document, const UIDRef& startSpread, const UIDRef& endSpread) const = 0;

    /// The page whose margins the page at index of spread shows: the page itself, or, when it
    /// does not override its master, its master page along the master chain. A counted
    /// reference; nullptr when the spread has no such page.
    virtual IMargins* QueryMarginsOwnerPage(int32 index, const ISpread* spread) const = 0;
    /// The same for columns.
    virtual IColumns* QueryColumnsOwnerPage(int32 index, const ISpread* spread) const = 0;

    /// Page sides lie in these bounds, in points.
    virtual VokReal GetMinPageWidth() const = 0;
    virtual VokReal GetMinPageHeight() const = 0;
    virtual VokReal GetMaxPageWidth() const = 0;
    virtual VokReal GetMaxPageHeight() const = 0;

    /// Grows a page's rectangle over the pasteboard next to it: up and down by the page's
    /// height plus extraVertical, and sideways by its width plus extraHorizontal on the
    /// outer edges only (the left of the first of count pages, the right of the last).
    virtual void ExtendPageRect(IDataBase* document, VokRect& rect, int32 index, int32 count, int32 side,
        int32 extraHorizontal, int32 extraVertical) const = 0;
    /// kLeftPage, kUnsidedPage or kRightPage; kUnsidedPage for a page the document's page
    /// list does not know.
    virtual int32 GetPageSide(const UIDRef& page) const = 0;
    /// Whether the object (a spread, a page or an item) lies on one of the document's spreads,
    /// not on a master spread.
    virtual bool16 IsInDocumentSpread(UID object, IDataBase* document) const = 0;
    /// The page of the item's spread that the item's bounds overlap most (a tie goes to the
    /// earlier page). An item that meets no page: kInvalidUID when onlyOverlapping, else the
    /// page whose centre is nearest to the item's.
    virtual UID GetItemPageUID(const IHierarchy* item, bool16 onlyOverlapping) const = 0;
    /// Brings the document's page structure up to date after pages were moved with the
    /// session's option off: its page list is built again when next asked.
    virtual void UpdateDataBase(IDataBase* document) const = 0;
};
