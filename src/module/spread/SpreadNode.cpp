#include "host/items/CHierarchyNode.h"
#include "host/platform/Platform.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// The spread's hierarchy: its spread layers. The spread is its own owning spread, and
/// inserting a layer, or removing one while the host converts layers, says nothing.
class CSpreadNode final : public CHierarchyNode {
public:
    explicit CSpreadNode(Boss* boss)
        : CHierarchyNode(boss)
    {
    }

    UID GetOwningSpreadUID() const override { return fBoss->GetUID(); }
    ~CSpreadNode() override = default;

    void PreDirtyInsertingChild(IHierarchy*, int32) override { PreDirtyNoMessage(kInvalidImpl, kTrue); }

    void PreDirtyRemovingChild(IHierarchy* child, int32 index) override
    {
        if (QivThreading::PublicThreadLocalStorageGet(QivThreading::PublicKey::kConvertingTarvLayers))
            PreDirtyNoMessage(kInvalidImpl, kTrue);
        else
            CHierarchyNode::PreDirtyRemovingChild(child, index);
    }
};

REGISTER_PERSIST_IMPLEMENTATION(CSpreadNode, kCSpreadNodeImpl);
