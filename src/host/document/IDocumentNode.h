#pragma once
// The root object of a document database: where its workspace, and so its preferences, is.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocumentNode : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xe02};

    /// The document's workspace, in the document's own database.
    virtual UIDRef GetWorkspaceRef() const = 0;
    /// Whether opening may repair the document's stored structure, and whether it should.
    virtual bool16 IsRepairAllowed() const = 0;
    virtual bool16 IsRepairWanted() const = 0;
};

/// The document node of a database: its root's IDocumentNode, counted; nullptr when the root
/// is no document (the application's defaults) or db is nullptr.
IDocumentNode* QueryDocumentNode(IDataBase* db);
