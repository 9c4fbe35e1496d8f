// Moving items between parents: out of their parents, or under another parent. The items'
// inner-to-parent matrices are kept, so between the layers of one spread an item stays where
// it is. Both commands check every item before they change anything.

#include "app/commands/CommandImplIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/om/HostImplementations.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"

#include <vector>

namespace {

/// The hierarchy nodes of the items; empty when an item has none.
std::vector<InterfacePtr<IHierarchy>> Nodes(const UIDList& items)
{
    std::vector<InterfacePtr<IHierarchy>> nodes;
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> node(items.GetRef(i));
        if (!node)
            return {};
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void TakeOutOfParent(IHierarchy& node)
{
    InterfacePtr<IHierarchy> parent(node.QueryParent());
    if (parent)
        parent->Remove(&node);
}

void Announce(const UIDList& items, ClassID change, ICommand* cmd)
{
    InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
    if (utils && !items.IsEmpty())
        utils->AnnounceDatabaseChange(items.GetDataBase(), change, IHierarchy::kIID, cmd, nullptr);
}

/// Takes the items out of their parents; they stay in the database. Refused when an item
/// has no hierarchy node.
class UnparentItemsCmd final : public Command {
public:
    explicit UnparentItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        const std::vector<InterfacePtr<IHierarchy>> nodes = Nodes(items);
        if (nodes.size() != std::size_t(items.Length())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        for (const InterfacePtr<IHierarchy>& node : nodes)
            TakeOutOfParent(*node);
    }

    void DoNotify() override { Announce(GetItemList(), kUnparentItemsCmdBoss, this); }
};

/// Puts the items, in their order, under the parent of ITargetRefData from the index of
/// IInt32ValueData on (-1: after the last child), the index counting the parent's children
/// once the items have left it. Refused for a parent of another database or without a
/// node, an index outside -1 to that count, an item without a node, and an item that is the
/// parent or one of its ancestors.
class ParentItemsCmd final : public Command {
public:
    explicit ParentItemsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        const UIDRef target = Data<ITargetRefData>().GetRef();
        const int32 index = Data<IInt32ValueData>().Get();
        InterfacePtr<IHierarchy> parent(target);
        const std::vector<InterfacePtr<IHierarchy>> nodes = Nodes(items);
        if (!parent || target.GetDataBase() != items.GetDataBase()
            || nodes.size() != std::size_t(items.Length()) || IsAncestorOrSelf(items, *parent)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        int32 staying = parent->GetChildCount();
        for (UID uid : items)
            if (parent->GetChildIndex(uid) >= 0)
                --staying;
        if (index < -1 || index > staying) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        for (const InterfacePtr<IHierarchy>& node : nodes)
            TakeOutOfParent(*node);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            parent->AddChild(nodes[i].get(), index < 0 ? -1 : index + int32(i));
    }

    void DoNotify() override { Announce(GetItemList(), kParentItemsCmdBoss, this); }

private:
    static bool IsAncestorOrSelf(const UIDList& items, const IHierarchy& parent)
    {
        IDataBase* db = items.GetDataBase();
        for (UID uid = ::GetUID(&parent); uid != kInvalidUID;) {
            if (items.Contains(uid))
                return true;
            InterfacePtr<IHierarchy> node(db, uid);
            uid = node ? node->GetParentUID() : kInvalidUID;
        }
        return false;
    }
};

} // namespace

HOST_IMPLEMENTATION(ParentItemsCmd, kParentItemsCmdImpl);
HOST_IMPLEMENTATION(UnparentItemsCmd, kUnparentItemsCmdImpl);
