#pragma once
// A layout view: which document and which of its spreads it shows. Views hold their state
// only; nothing is drawn.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ILayoutControl : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10802};

    virtual void SetDocument(const UIDRef& document) = 0;
    /// The boss of the document's root, not counted; nullptr without a document.
    virtual IVokUnknown* GetDocumentObject() const = 0;

    /// The null reference before a spread was shown.
    virtual UIDRef GetSpreadRef() const = 0;
    /// Shows the spread. With scrollIntoView the view centres on the spread's pages; without
    /// keepScale the scale goes back to 1.
    virtual void SetSpread(const UIDRef& spread, bool16 scrollIntoView, bool16 keepScale) = 0;
};
