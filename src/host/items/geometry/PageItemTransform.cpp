#include "host/items/geometry/PageItemTransform.h"

#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/items/CHierarchyNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ItemIDs.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {
constexpr int32 kMaxDepth = 4096;

bool IsUsable(const VokMatrix& m)
{
    return m.IsStorable();
}
} // namespace

VokMatrix PageItemTransform::GetInnerToSpreadMatrix() const
{
    // This runs for every item that moves, so it walks up once, finding the spread on the way,
    // and counts no references: it only reads objects that the database's table holds. Each
    // ancestor's UID is its child's link to it.
    const auto* self = static_cast<const IHierarchy*>(fBoss->FindInterface(IHierarchy::kIID));
    if (!self)
        return GetInnerToParentMatrix();
    // Up to the first ancestor that answers the owning spread for itself, the answer is not known;
    // a node of the host's own class would only ask its parent.
    UID spread = kInvalidUID;
    bool known = !CHierarchyNode::DefersOwningSpread(*self);
    if (known) {
        spread = self->GetOwningSpreadUID();
        if (spread == fBoss->GetUID())
            return {};
    }
    VokMatrix m = GetInnerToParentMatrix();
    const IDataBase* db = fBoss->GetDataBase();
    UID at = self->GetParentUID();
    for (int32 depth = 0; !(known && at == spread) && depth < kMaxDepth; ++depth) {
        Boss* boss = db && at != kInvalidUID ? db->FindBoss(at) : nullptr;
        const auto* node
            = boss ? static_cast<const IHierarchy*>(boss->FindInterface(IHierarchy::kIID)) : nullptr;
        if (!node)
            break;
        if (!known && !CHierarchyNode::DefersOwningSpread(*node)) {
            spread = node->GetOwningSpreadUID();
            known = spread != kInvalidUID;
            if (at == spread)
                break;
        }
        if (const auto* t = static_cast<const ITransform*>(boss->FindInterface(ITransform::kIID)))
            m = m * t->GetInnerToParentMatrix();
        at = node->GetParentUID();
    }
    return m;
}

VokMatrix PageItemTransform::GetInnerToPasteboardMatrix() const
{
    const auto* self = static_cast<const IHierarchy*>(fBoss->FindInterface(IHierarchy::kIID));
    const UID spread = self ? self->GetOwningSpreadUID() : kInvalidUID;
    if (spread == fBoss->GetUID())
        return GetInnerToParentMatrix();
    const VokMatrix toSpread = GetInnerToSpreadMatrix();
    InterfacePtr<ITransform> spreadTransform(fBoss->GetDataBase(), spread, ITransform::kIID);
    return spreadTransform ? toSpread * spreadTransform->GetInnerToParentMatrix() : toSpread;
}

void PageItemTransform::SetInnerToParentMatrix(const VokMatrix& m)
{
    if (!IsUsable(m) || m == fInnerToParent)
        return;
    TransformPreDirtyAllowDuplicateMessage(kInvalidImpl, kTrue);
    fInnerToParent = m;
}

void PageItemTransform::TransformPreDirtyAllowDuplicateMessage(ImplementationID id, bool16 sendMessage)
{
    PreDirty(id, sendMessage != kFalse);
}

void PageItemTransform::TransformPreDirtyNoMessage(ImplementationID id)
{
    PreDirty(id, false);
}

void PageItemTransform::ReadWrite(IVokStream* s, ImplementationID)
{
    VokMatrix m = fInnerToParent;
    s->XferMatrix(m);
    // What the setter refuses, a file cannot give.
    if (s->IsReading() && !s->Failed() && !IsUsable(m))
        s->Fail();
    if (!s->Failed())
        fInnerToParent = m;
}

HOST_PERSIST_IMPLEMENTATION(PageItemTransform, kPageItemTransformImpl);
