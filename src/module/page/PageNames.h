#pragma once
// Page names, the texts of sets of pages ("1-3, 6") and the reading of such texts, worked out
// along the document's pages in order and its sections. The page list answers its naming
// operations with these.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ISectionCollection;

/// The document's pages in order, as the page names count along them.
class PageSequence {
public:
    virtual ~PageSequence() = default;
    virtual int32 CountPages() const = 0;
    /// kInvalidUID outside 0 to CountPages() - 1.
    virtual UID GetPageUIDAt(int32 index) const = 0;
    /// -1 for a page that is not one of the document's.
    virtual int32 FindPageIndex(UID page) const = 0;
};

/// The first page in document order with a name, and how many pages have it.
struct PageNameEntry {
    UID firstPage = kInvalidUID;
    int32 count = 0;
};

/// Every page's names, for repeated lookups.
struct PageNameIndex {
    std::map<VokString, PageNameEntry> sectionNames;
    std::map<VokString, PageNameEntry> absoluteNames;
    /// The section's prefix, the translated "kColon", the section name.
    std::map<VokString, PageNameEntry> prefixedNames;
};

/// kPageNameStyleDefault becomes the application's choice; other styles stay.
int32 ResolvePageNameStyle(int32 style);

/// Puts pages into document order when they are not; pages outside the document go first.
void SortByDocumentOrder(UIDList& pages, const PageSequence& order);

/// The naming operations over one document. lastSectionPrefix is the page list's working
/// value: the prefix of the last unique prefixed name found, which completes the right end
/// of a range ("A:3-5" names A:3 to A:5).
class PageNaming {
public:
    /// sections may be nullptr: a document without sections has no page names.
    PageNaming(const PageSequence& pages, ISectionCollection* sections, VokString& lastSectionPrefix)
        : fPages(pages)
        , fSections(sections)
        , fLastSectionPrefix(lastSectionPrefix)
    {
    }

    void FormatPageName(
        UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form, bool16 styled) const;
    /// Each run and page is written as the options name it when that text reads back through
    /// ParsePageRange as the same pages (in the absolute style when the options ask for
    /// absolute names, else in the section style). Otherwise, as for a name several pages share
    /// or a run's text that is also a page's name, it is written with the page's section name,
    /// its prefixed name or "+" and its position, whichever reads back first, and a run that no
    /// such text names page by page. A page outside the document is written as its empty name.
    void FormatPageRange(const UIDList& pages, VokString& out, bool16 withSection, bool16 absolute,
        int32 form, bool16 sortFirst, bool16 styled) const;
    UID FindPageByName(const VokString& name, int32 style, int32* status, const PageNameIndex* index) const;
    int32 ParsePageRange(const VokString& text, UIDList* out, int32 style) const;
    int32 GetSectionIndexOfPage(UID page, bool16 prefixedOnly) const;
    void GetSectionMarker(UID page, VokString& out) const;
    std::unique_ptr<PageNameIndex> BuildPageNameIndex() const;

private:
    struct Range {
        UID first = kInvalidUID;
        UID last = kInvalidUID;
    };
    VokString SectionName(UID page) const;
    VokString AbsoluteName(UID page) const;
    VokString PrefixedName(UID page) const;
    VokString PrefixedName(UID page, const VokString& sectionName) const;
    Range SectionRange(const std::string& token) const;
    /// The section whose prefix the page's name carries, -1 when no section before the page
    /// has a prefix: unlike GetSectionIndexOfPage, never a section that starts after the page.
    int32 PrefixedSectionBefore(UID page) const;
    /// The first and last page of the page's section.
    Range SectionPages(UID page) const;
    UID Find(const std::string& name, int32 style, int32* status, const PageNameIndex* index) const;
    /// The translated words that page-range texts are written with.
    struct RangeWords {
        std::string comma;
        std::string dash;
        std::string colon;
    };
    /// The pages that one token of a page-range text names with dashes: a section, the pages
    /// of a section up to or from a page, or the pages between two names.
    Range FindRange(const std::string& token, const RangeWords& words, int32 style, int32* status,
        const PageNameIndex* index) const;
    /// The document indices of the first and last page that one stripped token of a page-range
    /// text names; -1 and -1, with status kPageRangeNotFound or kPageRangeAmbiguous, when it
    /// names none.
    std::pair<int32, int32> ReadToken(const std::string& token, const RangeWords& words, int32 style,
        int32* status, const PageNameIndex* index) const;
    /// Whether the piece, written between separators of a page-range text, reads back as the
    /// pages at document indices first to last.
    bool ReadsBack(const std::string& piece, const RangeWords& words, int32 style, const PageNameIndex* index,
        int32 first, int32 last) const;
    /// The texts a page may be written as in a range read in the style, the caller's first.
    std::vector<std::string> NamesToWrite(UID page, const std::string& callersName, int32 style) const;

    const PageSequence& fPages;
    ISectionCollection* fSections;
    VokString& fLastSectionPrefix;
};
