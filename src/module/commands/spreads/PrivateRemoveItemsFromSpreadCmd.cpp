#include "host/cmd/Command.h"
#include "host/data/IBoolListData.h"
#include "host/data/IUIDListData.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <vector>

namespace {
// The spread layer an item stands on: its nearest ancestor that links to a document layer.
InterfacePtr<ISpreadLayerLink> SpreadLayerOf(const IHierarchy& item)
{
    InterfacePtr<IHierarchy> parent(item.QueryParent());
    while (parent) {
        InterfacePtr<ISpreadLayerLink> link(parent.get());
        if (link)
            return link;
        parent = InterfacePtr<IHierarchy>(parent->QueryParent());
    }
    return {};
}
} // namespace

/// Takes the items of its item list out of their parents and records, item by item, the
/// document layer and guide flag of the spread layer each stood on and the parent it left.
class PrivateRemoveItemsFromSpreadCmd final : public Command {
public:
    explicit PrivateRemoveItemsFromSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        UIDList layers(items.GetDataBase());
        UIDList parents(items.GetDataBase());
        std::vector<bool16> guides;
        layers.Reserve(items.Length());
        parents.Reserve(items.Length());
        guides.reserve(std::size_t(items.Length()));
        for (UID uid : items) {
            InterfacePtr<IHierarchy> item(items.GetDataBase(), uid);
            if (!item) {
                // Keeps the three records in step with the item list.
                layers.Append(kInvalidUID);
                guides.push_back(kFalse);
                parents.Append(kInvalidUID);
                continue;
            }
            InterfacePtr<ISpreadLayerLink> layer = SpreadLayerOf(*item);
            layers.Append(layer ? layer->GetDocumentLayerUID() : kInvalidUID);
            guides.push_back(layer ? layer->IsGuideLayer() : kFalse);
            InterfacePtr<IHierarchy> parent(item->QueryParent());
            parents.Append(parent ? item->GetParentUID() : kInvalidUID);
            if (parent)
                parent->Remove(item.get());
        }
        Data<IUIDListData>().Set(layers);
        Data<IBoolListData>().Set(guides);
        Data<IUIDListData>(IID_IITEMPARENTSDATA).Set(parents);
    }

    void DoNotify() override
    {
        const UIDList& items = GetItemList();
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (!items.IsEmpty() && utils)
            utils->AnnounceDatabaseChange(
                items.GetDataBase(), kPrivateRemoveItemsFromSpreadCmdBoss, kHierarchyProtocol, this, nullptr);
    }
};

REGISTER_IMPLEMENTATION(PrivateRemoveItemsFromSpreadCmd, kPrivateRemoveItemsFromSpreadCmdImpl);
