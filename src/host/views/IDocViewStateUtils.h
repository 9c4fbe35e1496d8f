#pragma once
// Whether a document's views follow its changes now, on the utility boss.

#include "host/om/IVokUnknown.h"

class IDataBase;
class IDocumentNode;

class IDocViewStateUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xab1b};

    /// Non-zero while the document's views are not to be refitted to its changes.
    virtual int32 SuppressesViewUpdate(const IDocumentNode* document) const = 0;
    /// Counts one suppression more (suppress) or less for the documents of db.
    virtual void SuppressViewUpdate(IDataBase* db, bool16 suppress) = 0;
};
