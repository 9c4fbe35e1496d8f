#pragma once
// The sections of a document, ordered as their first pages. The first section starts at the
// document's first page, whichever page that is; every other section is tied to its page.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <memory>

class ISectionInfo;

/// How a page name is written.
enum class PageNameForm : int32 {
    /// The number alone.
    kNumber = 0,
    /// The number within its section.
    kSection = 1,
    /// The page's position in the document, from 1, in arabic digits.
    kAbsolute = 2,
    /// The section's prefix and the number, joined by the translated "kColon".
    kPrefixed = 3,
};

class ISectionCollection : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x4c02};

    virtual int32 CountSections() const = 0;
    /// A counted reference; nullptr outside 0 to CountSections() - 1.
    virtual ISectionInfo* QuerySectionAt(int32 index) const = 0;
    /// -1 when the section is not one of this document's.
    virtual int32 GetSectionIndex(UID section) const = 0;
    /// The sections' UIDs in page order; the caller owns the list.
    virtual std::unique_ptr<UIDList> QuerySectionUIDs() const = 0;

    /// Adds a section; the list stays in page order. kInvalidUID when a section already
    /// starts at the page or the page is not one of the document's. The first section added
    /// to an empty list starts at the first page, whatever page it is given.
    virtual UID AddSection(UID firstPage) = 0;
    /// Removes the section from the list and the database; the first section stays.
    virtual void RemoveSection(UID section) = 0;

    /// The section that holds the page; -1 for a page outside the document.
    virtual int32 FindSectionIndexOfPage(UID page) const = 0;
    /// The page's number within its section, counting on through sections that continue
    /// the numbering; 0 for a page outside the document.
    virtual int32 GetPageNumber(UID page) const = 0;

    /// Writes the page's name into out. withSection: prefix the section's prefix when the
    /// section asks for it (GetSectionFlag). absolute: the page's position in the document
    /// instead of its section number. form: see PageNameForm. styled: the section's
    /// numbering style, else arabic digits. A page outside the document gives an empty name.
    virtual void GetPageName(
        UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form, bool16 styled) const = 0;
};
