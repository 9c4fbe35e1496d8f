#pragma once
// Composing a document's text again, as far as attributes ask for it (on the document).

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class AttributeChecker;

class IDocumentTextRecompose : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x253};

    /// Composes again every text container of the document whose text passes the checker;
    /// with a valid story, only that one.
    virtual void RecomposeMatching(const AttributeChecker& checker, UID story) = 0;
};
