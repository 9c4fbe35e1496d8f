#pragma once
// The page styles: every document has a default one that new pages are assigned, each page
// records the one it was given, and scripts see a style as an object of its own type.

#include "host/base/IDs.h"
#include "host/base/Types.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocumentNode;

/// The script object type of a page style.
inline constexpr ScriptID kPageStyleScriptType = FourCC("trSt");

/// A layout that pages can be assigned, held by its document.
class ILayoutAssignment : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xa1f};

    /// The object that stands for the layout; its UID is what pages record.
    virtual UIDRef GetAssignmentRef() const = 0;
};

class ILayoutAssignmentUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xa25};

    /// The document's default layout, counted; nullptr for a document without one.
    virtual ILayoutAssignment* QueryAssignment(const IDocumentNode* document) const = 0;
    /// Gives the page the style, as one undoable step. A style of another database, an
    /// object that is not a style, or a page that records no style is refused with
    /// kGenericFailure and nothing changes.
    virtual ErrorCode ApplyAssignment(const UIDRef& page, const UIDRef& style) const = 0;
};

/// The layout a page was assigned.
class IPageLayoutAssignment : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xa1e};

    /// kInvalidUID until assigned.
    virtual UID GetAssignment() const = 0;
    virtual void SetAssignment(UID assignment) = 0;
};
