/*
 * Links a document and its workspace both ways: the document node stores the workspace's UID,
 * while the workspace stores nothing and finds the document through its database.
 */
#include "app/document/DocumentNode.h"

#include "app/resources/DocumentClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/document/IWorkspaceNode.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/CSubject.h"

void DocumentNode::ReadWrite(IVokStream* s, ImplementationID)
{
    // One call serves saving and loading, since the stream's direction decides whether fWorkspace
    // is written or replaced.
    s->XferReference(fWorkspace);
}

namespace {

class WorkspaceNode final : public CVokUnknown<IWorkspaceNode> {
public:
    explicit WorkspaceNode(Boss* boss)
        : CVokUnknown<IWorkspaceNode>(boss)
    {
    }

    UIDRef GetDocumentRef() const override
    {
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(::GetDataBase(this)));
        return document ? ::GetUIDRef(document.get()) : UIDRef{};
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DocumentNode, kDocumentNodeImpl);
HOST_IMPLEMENTATION(WorkspaceNode, kWorkspaceNodeImpl);
HOST_IMPLEMENTATION(CSubject, kWorkspaceSubjectImpl);
