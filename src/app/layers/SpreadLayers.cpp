#include "app/layers/SpreadLayers.h"

#include "app/items/ItemClassIDs.h"
#include "host/db/IDataBase.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/layers/ILayerList.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpreadList.h"

#include <vector>

namespace {

// The first child that is the spread layer of documentLayer with that guide flag.
UID FindChildLayer(IDataBase* db, const IHierarchy& node, UID documentLayer, bool guide)
{
    for (int32 i = 0; i < node.GetChildCount(); ++i) {
        const UID child = node.GetChildUID(i);
        InterfacePtr<ISpreadLayerLink> link(db, child);
        if (link && link->GetDocumentLayerUID() == documentLayer && (link->IsGuideLayer() != kFalse) == guide)
            return child;
    }
    return kInvalidUID;
}

UID AddChildLayer(IDataBase* db, IHierarchy& node, UID documentLayer, bool guide)
{
    const UID layer = db->NewObject(kSpreadLayerBoss);
    InterfacePtr<ISpreadLayerLink> link(db, layer);
    InterfacePtr<IHierarchy> child(db, layer);
    if (!link || !child)
        return kInvalidUID;
    link->SetLink(documentLayer, guide ? kTrue : kFalse);
    node.AddChild(child.get(), -1);
    return layer;
}

} // namespace

void ArrangeSpreadLayers(const UIDRef& spread, const ILayerList& layers)
{
    IDataBase* db = spread.GetDataBase();
    InterfacePtr<IHierarchy> node(spread);
    if (!node)
        return;
    const int32 n = layers.CountLayers();
    std::vector<UID> content;
    std::vector<UID> guides;
    for (int32 i = 0; i < n; ++i) {
        const UID documentLayer = layers.GetLayerUID(i);
        for (bool guide : {false, true}) {
            UID child = FindChildLayer(db, *node, documentLayer, guide);
            if (child == kInvalidUID)
                child = AddChildLayer(db, *node, documentLayer, guide);
            (guide ? guides : content).push_back(child);
        }
    }

    // The pages' content layer stays child 0 either way.
    std::vector<UID> wanted;
    if (layers.GetGuidesInBack() && !content.empty()) {
        wanted.push_back(content.front());
        wanted.insert(wanted.end(), guides.begin(), guides.end());
        wanted.insert(wanted.end(), content.begin() + 1, content.end());
    } else {
        wanted = content;
        wanted.insert(wanted.end(), guides.begin(), guides.end());
    }
    std::erase(wanted, kInvalidUID);
    for (int32 at = 0; at < int32(wanted.size()); ++at) {
        if (node->GetChildUID(at) == wanted[std::size_t(at)])
            continue;
        InterfacePtr<IHierarchy> child(db, wanted[std::size_t(at)]);
        node->Move(at, child.get());
    }
}

void ArrangeAllSpreadLayers(IDataBase* db, const ILayerList& layers)
{
    if (!db)
        return;
    const UID root = db->GetRootUID();
    if (InterfacePtr<ISpreadList> spreads{db, root})
        for (int32 i = 0; i < spreads->CountSpreads(); ++i)
            ArrangeSpreadLayers({db, spreads->GetSpreadUIDAt(i)}, layers);
    if (InterfacePtr<IDocMasterSpreads> masters{db, root})
        for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
            ArrangeSpreadLayers({db, masters->GetMasterSpreadUIDAt(i)}, layers);
}

bool MakeDocumentLayers(IDataBase* db)
{
    InterfacePtr<ILayerList> list(db, db->GetRootUID());
    if (!list)
        return false;
    for (const char* name : {"Pages", "Layer 1"}) {
        const UID layer = db->NewObject(kDocumentLayerBoss);
        InterfacePtr<IDocumentLayer> named(db, layer);
        if (!named)
            return false;
        named->SetName(VokString(name));
        list->InsertLayer(layer, -1);
    }
    return true;
}
