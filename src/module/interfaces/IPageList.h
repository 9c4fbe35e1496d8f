#pragma once
// The document's pages in order: their index in the document, their side, the pages whose
// margins and columns they show, and their names. A cache of the spread list and the spreads,
// rebuilt on the first read after a command has marked it stale; the pages of master spreads
// are known too, with document index -1.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/utils/IPageStructureUtils.h"

class IColumns;
class IMargins;
struct PageNameIndex;

/// How FindPageByName and ParsePageRange read a page name.
enum PageNameStyle : int32 {
    /// The application's choice: absolute numbers when it numbers pages absolutely, else section.
    kPageNameStyleDefault = 0,
    /// The page's number within its section.
    kPageNameStyleSection = 1,
    /// The page's position in the document.
    kPageNameStyleAbsolute = 2,
    /// The section's prefix, the translated "kColon", then the number within the section.
    kPageNameStylePrefixed = 3,
};

/// The result of reading a page-range text.
enum PageRangeStatus : int32 {
    kPageRangeOK = 0,
    /// An empty token before a separator.
    kPageRangeSyntaxError = 2,
    /// A token names no page, section or valid range.
    kPageRangeNotFound = 6,
    /// A name belongs to more than one page.
    kPageRangeAmbiguous = 7,
};

class IPageList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x52c};

    virtual int32 CountPages() = 0;
    /// kInvalidUID outside 0 to CountPages() - 1.
    virtual UID GetPageUIDAt(int32 index) = 0;
    /// -1 for a UID that is not a document page; master pages give -1.
    virtual int32 FindPageIndex(UID page) = 0;
    /// kLeftPage, kUnsidedPage or kRightPage; kUnsidedPage for an unknown UID.
    virtual int32 GetPageSide(UID page) = 0;
    /// The margins that apply to the page, a counted reference; nullptr for an unknown UID.
    virtual IMargins* QueryEffectiveMargins(UID page) = 0;
    virtual IColumns* QueryEffectiveColumns(UID page) = 0;

    /// The page's name from the document's sections; out is unchanged without them.
    virtual void FormatPageName(
        UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form, bool16 styled)
        = 0;
    /// Appends the text of the pages (runs joined by the translated "kDash", pieces by
    /// "kComma") to out; the options go to every page name. Each piece reads back through
    /// ParsePageRange as its pages: one whose names would not is written in a form that does.
    virtual void FormatPageRange(const UIDList& pages, VokString& out, bool16 withSection, bool16 absolute,
        int32 form, bool16 sortFirst, bool16 styled)
        = 0;
    /// The page with that name, kInvalidUID when none. status becomes kPageRangeAmbiguous for a
    /// name several pages share and kPageRangeOK when the index finds exactly one page; it is
    /// left alone otherwise. status and index may be nullptr.
    virtual UID FindPageByName(const VokString& name, int32 style, int32* status, PageNameIndex* index) = 0;
    /// Appends the pages that text names; any status other than kPageRangeOK empties out.
    virtual int32 ParsePageRange(const VokString& text, UIDList* out, int32 style) = 0;
    /// The index of the page's section, or with prefixedOnly of the section whose prefix the
    /// page's name carries; -1 without sections or for a page outside the document.
    virtual int32 GetSectionIndexOfPage(UID page, bool16 prefixedOnly) = 0;
    /// The marker of the page's section, or the translated "Section".
    virtual void GetSectionMarker(UID page, VokString& out) = 0;

    /// Marks the pages of spreadIndex and later stale; the lowest index asked for wins.
    virtual void InvalidatePagesFrom(int32 spreadIndex) = 0;
    /// Each makes every page's margins owner stale.
    virtual void InvalidateAllMargins() = 0;
    virtual void InvalidateMargins(UID page) = 0;
    /// Each makes every page's columns owner stale.
    virtual void InvalidateAllColumns() = 0;
    virtual void InvalidateColumns(UID page) = 0;

    /// An index of every page's names for repeated lookups; the caller hands it back to
    /// ReleasePageNameIndex.
    virtual PageNameIndex* BuildPageNameIndex() = 0;
    /// Accepts nullptr.
    virtual void ReleasePageNameIndex(PageNameIndex* index) = 0;
};
