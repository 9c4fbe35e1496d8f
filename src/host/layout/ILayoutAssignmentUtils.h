#pragma once
// The layout that new pages are assigned: every document has a default one, and each page
// records the one it was given.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocumentNode;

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
};

/// The layout a page was assigned.
class IPageLayoutAssignment : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xa1e};

    /// kInvalidUID until assigned.
    virtual UID GetAssignment() const = 0;
    virtual void SetAssignment(UID assignment) = 0;
};
