#pragma once
// Links between spreads and the objects they stand for, and the document's linking flag
// (a utility interface).

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocumentNode;

class ISpreadLinkUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1408};

    /// Whether the document's spreads are linked to spreads of another layout of it: then its
    /// sections are copied along with spreads duplicated within it, except prefixed ones.
    /// False until set, and for nullptr.
    virtual bool16 GetDocumentFlag(const IDocumentNode* document) const = 0;
    /// Records the change for undo.
    virtual void SetDocumentFlag(IDocumentNode* document, bool16 linked) const = 0;

    /// The object the spread is linked to, in the spread's database; kInvalidUID in it when
    /// there is none. followChain: the end of a chain of linked spreads rather than the
    /// first link.
    virtual UIDRef GetLinkedObject(const UIDRef& spread, bool16 followChain) const = 0;
    /// Links the spread to object (kInvalidUID: unlinks it); an object of another database
    /// is refused. Records the change for undo.
    virtual void SetLinkedObject(const UIDRef& spread, const UIDRef& object) const = 0;
};
