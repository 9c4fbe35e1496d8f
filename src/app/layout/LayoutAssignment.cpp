// The layout that new pages are assigned. A document's default layout is the document
// itself: the pages it creates record it, so that they take the layout policy a command
// gives them.

#include "app/layout/LayoutAssignmentIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

class DocLayoutAssignment final : public CVokUnknown<ILayoutAssignment> {
public:
    explicit DocLayoutAssignment(Boss* boss)
        : CVokUnknown<ILayoutAssignment>(boss)
    {
    }
    UIDRef GetAssignmentRef() const override { return ::GetUIDRef(this); }
};

class LayoutAssignmentUtils final : public CVokUnknown<ILayoutAssignmentUtils> {
public:
    explicit LayoutAssignmentUtils(Boss* boss)
        : CVokUnknown<ILayoutAssignmentUtils>(boss)
    {
    }
    ILayoutAssignment* QueryAssignment(const IDocumentNode* document) const override
    {
        return document ? static_cast<ILayoutAssignment*>(document->QueryInterface(ILayoutAssignment::kIID))
                        : nullptr;
    }
};

class PageLayoutAssignment final : public CVokUnknown<IPageLayoutAssignment> {
public:
    explicit PageLayoutAssignment(Boss* boss)
        : CVokUnknown<IPageLayoutAssignment>(boss)
    {
    }
    UID GetAssignment() const override { return fAssignment; }
    void SetAssignment(UID assignment) override
    {
        if (assignment == fAssignment)
            return;
        PreDirty();
        fAssignment = assignment;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReference(fAssignment); }

private:
    UID fAssignment = kInvalidUID;
};

} // namespace

HOST_IMPLEMENTATION(DocLayoutAssignment, kDocLayoutAssignmentImpl);
HOST_IMPLEMENTATION(LayoutAssignmentUtils, kLayoutAssignmentUtilsImpl);
HOST_PERSIST_IMPLEMENTATION(PageLayoutAssignment, kPageLayoutAssignmentImpl);
