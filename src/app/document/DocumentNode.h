#pragma once
// The document boss's node: it names the document's workspace.

#include "host/document/IDocumentNode.h"
#include "host/om/CVokUnknown.h"

class IVokStream;

class DocumentNode final : public CVokUnknown<IDocumentNode> {
public:
    explicit DocumentNode(Boss* boss)
        : CVokUnknown<IDocumentNode>(boss)
    {
    }

    UIDRef GetWorkspaceRef() const override { return {::GetDataBase(this), fWorkspace}; }
    bool16 IsRepairAllowed() const override { return kTrue; }
    bool16 IsRepairWanted() const override { return kTrue; }

    /// Set once, by the application, when it makes the document.
    void SetWorkspaceUID(UID workspace) { fWorkspace = workspace; }
    void ReadWrite(IVokStream* s, ImplementationID id);

private:
    UID fWorkspace = kInvalidUID;
};
