#include "host/items/CHierarchyNode.h"

#include "host/db/IDataBase.h"
#include "host/items/ItemIDs.h"
#include "host/m2m/M2M.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <utility>

namespace {
// Deeper than any document goes; it ends a walk up a tree that a damaged file made circular.
constexpr int32 kMaxDepth = 4096;

// Of this very class: see DefersOwningSpread.
const CHierarchyNode* AsPlainNode(const IHierarchy* node)
{
    return CHierarchyNode::DefersOwningSpread(*node) ? static_cast<const CHierarchyNode*>(node) : nullptr;
}
} // namespace

const IHierarchy* CHierarchyNode::Find(const IDataBase* db, UID uid)
{
    Boss* boss = db && uid != kInvalidUID ? db->FindBoss(uid) : nullptr;
    return boss ? static_cast<const IHierarchy*>(boss->FindInterface(IHierarchy::kIID)) : nullptr;
}

CHierarchyNode::CHierarchyNode(Boss* boss)
    : CVokUnknown<IHierarchy>(boss)
    , fChildren(boss->GetDataBase())
{
}

IHierarchy* CHierarchyNode::QueryParent() const
{
    // From the boss itself: the free functions find it through a query and a release, and
    // these walks run for every item of every spread.
    IDataBase* db = fBoss->GetDataBase();
    if (fParent == kInvalidUID || !db)
        return nullptr;
    return static_cast<IHierarchy*>(db->Instantiate(fParent, IHierarchy::kIID));
}

UID CHierarchyNode::GetRootUID() const
{
    // Each ancestor's UID is its child's link to it; the walk only reads, so it counts no
    // references.
    const IDataBase* db = fBoss->GetDataBase();
    UID root = fBoss->GetUID();
    UID at = fParent;
    for (int32 depth = 0; depth < kMaxDepth; ++depth) {
        const IHierarchy* node = Find(db, at);
        if (!node)
            break;
        root = at;
        at = node->GetParentUID();
    }
    return root;
}

UID CHierarchyNode::GetOwningSpreadUID() const
{
    // The first ancestor that answers for itself, a spread, gives the answer; nodes of this class
    // on the way would only ask their own parents, so the walk steps over them itself.
    const IDataBase* db = fBoss->GetDataBase();
    UID at = fParent;
    for (int32 depth = 0; depth < kMaxDepth; ++depth) {
        const IHierarchy* node = Find(db, at);
        if (!node)
            break;
        if (const CHierarchyNode* plain = AsPlainNode(node)) {
            at = plain->fParent;
            continue;
        }
        const UID answer = node->GetOwningSpreadUID();
        if (answer != kInvalidUID)
            return answer;
        at = node->GetParentUID();
    }
    return kInvalidUID;
}

IHierarchy* CHierarchyNode::QueryChild(int32 index) const
{
    const UID child = fChildren.At(index);
    IDataBase* db = fBoss->GetDataBase();
    if (child == kInvalidUID || !db)
        return nullptr;
    return static_cast<IHierarchy*>(db->Instantiate(child, IHierarchy::kIID));
}

int32 CHierarchyNode::GetChildIndex(const IHierarchy* child) const
{
    Boss* boss = ::GetBoss(child);
    if (!boss || boss->GetDataBase() != fBoss->GetDataBase())
        return -1;
    return fChildren.Location(boss->GetUID());
}

bool CHierarchyNode::IsSelfOrAncestor(UID uid) const
{
    if (uid == fBoss->GetUID())
        return true;
    const IDataBase* db = fBoss->GetDataBase();
    UID at = fParent;
    for (int32 depth = 0; depth < kMaxDepth; ++depth) {
        const IHierarchy* node = Find(db, at);
        if (!node)
            return false;
        if (at == uid)
            return true;
        at = node->GetParentUID();
    }
    return false;
}

void CHierarchyNode::AddChild(IHierarchy* child, int32 index)
{
    if (!child || ::GetDataBase(child) != fBoss->GetDataBase() || index < -1 || index > GetChildCount())
        return;
    const UID uid = ::GetUID(child);
    if (uid == kInvalidUID || IsSelfOrAncestor(uid))
        return;
    if (child->GetParentUID() != kInvalidUID) {
        InterfacePtr<IHierarchy> former(child->QueryParent());
        if (former)
            former->Remove(child);
        // The index was counted with the child still here.
        if (index > GetChildCount())
            index = GetChildCount();
    }
    const int32 at = index == -1 ? GetChildCount() : index;
    fAddedChildUnheard = false;
    PreDirtyInsertingChild(child, at);
    fChildren.Insert(uid, at);
    child->SetParentUID(fBoss->GetUID());
    // The child's new ancestors hear that it came once it is theirs.
    if (std::exchange(fAddedChildUnheard, false))
        if (Boss* boss = ::GetBoss(child))
            M2M::SendToAncestors(*boss, kAddedToParentMessage);
}

void CHierarchyNode::Remove(IHierarchy* child)
{
    const int32 index = GetChildIndex(child);
    if (index < 0)
        return;
    PreDirtyRemovingChild(child, index);
    fChildren.Remove(index);
    if (child->GetParentUID() == fBoss->GetUID())
        child->SetParentUID(kInvalidUID);
}

void CHierarchyNode::Move(int32 index, IHierarchy* child)
{
    const int32 from = GetChildIndex(child);
    if (from < 0 || index < 0 || index >= GetChildCount() || index == from)
        return;
    PreDirty(kInvalidImpl, true);
    M2M::Send(GetUIDRef(child), kReorderedMessage);
    const UID uid = fChildren.At(from);
    fChildren.Remove(from);
    fChildren.Insert(uid, index);
}

void CHierarchyNode::SetParentUID(UID parent)
{
    if (parent == fParent)
        return;
    PreDirty(kInvalidImpl, true);
    M2M::Send(fBoss->GetRef(), kParentChangedMessage);
    fParent = parent;
}

void CHierarchyNode::PreDirtyInsertingChild(IHierarchy* child, int32)
{
    PreDirty(kInvalidImpl, true);
    M2M::Send(fBoss->GetRef(), kChildrenChangedMessage);
    M2M::Send(GetUIDRef(child), kAddedToParentMessage);
    fAddedChildUnheard = true;
}

void CHierarchyNode::PreDirtyRemovingChild(IHierarchy* child, int32)
{
    PreDirty(kInvalidImpl, true);
    M2M::Send(fBoss->GetRef(), kChildrenChangedMessage);
    M2M::Send(GetUIDRef(child), kRemovingFromParentMessage);
}

void CHierarchyNode::PreDirtyNoMessage(ImplementationID id, bool16 recordForUndo)
{
    if (recordForUndo) {
        PreDirty(id, false);
        return;
    }
    DBChangesMonitorDisabler quiet(fBoss->GetDataBase());
    PreDirty(id, false);
}

void CHierarchyNode::ReadWrite(IVokStream* s, ImplementationID id)
{
    s->XferReference(fParent);
    fChildren.ReadWrite(s, id);
    if (s->Failed()) {
        fParent = kInvalidUID;
        fChildren.Clear();
    }
}

HOST_PERSIST_IMPLEMENTATION(CHierarchyNode, kHierarchyNodeImpl);
