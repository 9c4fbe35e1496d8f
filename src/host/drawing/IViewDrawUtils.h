#pragma once
// Which views and spreads draw in a preview state, and how paper looks there.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// A document's preview state, on its root: which spreads are shown as they print.
class IDocumentDrawState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16a01};

    /// Whether the spread is shown in preview; withDocument counts a preview of the whole
    /// document too.
    virtual bool16 TestSpread(UID spread, bool16 withDocument) const = 0;
    virtual void SetSpreadPreview(UID spread, bool16 preview) = 0;
    virtual void SetDocumentPreview(bool16 preview) = 0;
};

/// A utility interface (QueryUtils).
class IViewDrawUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16a00};

    /// The preview state of the document of db, counted; nullptr when it has none.
    virtual IDocumentDrawState* QueryDocumentState(IDataBase* db) const = 0;
    /// Whether the view shows layout aids (guides, grids) while it draws a preview state: a
    /// layout view does in its normal screen mode, not while it previews pages, bleed or slug.
    virtual bool16 AcceptsView(const IVokUnknown* view) const = 0;
};
