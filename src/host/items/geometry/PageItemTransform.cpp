#include "host/items/geometry/PageItemTransform.h"

#include "host/db/IVokStream.h"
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
    InterfacePtr<IHierarchy> self(fBoss, IHierarchy::kIID);
    if (!self)
        return GetInnerToParentMatrix();
    const UID spread = self->GetOwningSpreadUID();
    if (spread == fBoss->GetUID())
        return {};
    VokMatrix m = GetInnerToParentMatrix();
    // Each ancestor's UID is its child's link to it: asking the ancestor for its boss is a
    // query and a release at every step, and this runs for every item that moves.
    UID at = self->GetParentUID();
    InterfacePtr<IHierarchy> node(self->QueryParent());
    for (int32 depth = 0; node && at != spread && depth < kMaxDepth; ++depth) {
        InterfacePtr<ITransform> t(node.get(), ITransform::kIID);
        if (t)
            m = m * t->GetInnerToParentMatrix();
        at = node->GetParentUID();
        node.reset(node->QueryParent());
    }
    return m;
}

VokMatrix PageItemTransform::GetInnerToPasteboardMatrix() const
{
    InterfacePtr<IHierarchy> self(fBoss, IHierarchy::kIID);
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
