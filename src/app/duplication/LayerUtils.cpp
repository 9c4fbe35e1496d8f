// Copying a document layer into another document.
#include "app/duplication/DuplicationIDs.h"
#include "app/items/ItemClassIDs.h"
#include "app/layers/SpreadLayers.h"
#include "host/db/IDataBase.h"
#include "host/items/IDocumentLayer.h"
#include "host/layers/ILayerList.h"
#include "host/layers/ILayerUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

class LayerUtils final : public CVokUnknown<ILayerUtils> {
public:
    explicit LayerUtils(Boss* boss)
        : CVokUnknown<ILayerUtils>(boss)
    {
    }

    UIDRef CopyLayerToDocument(const UIDRef& document, const IDocumentLayer* source) const override
    {
        IDataBase* db = document.GetDataBase();
        InterfacePtr<ILayerList> layers(document);
        if (!db || !source || !layers || layers->GetPagesLayerUID() == kInvalidUID)
            return {db, kInvalidUID};
        const UID layer = db->NewObject(kDocumentLayerBoss);
        InterfacePtr<IDocumentLayer> named(db, layer);
        if (!named)
            return {db, kInvalidUID};
        named->SetName(source->GetName());
        layers->InsertLayer(layer, -1);
        ArrangeAllSpreadLayers(db, *layers);
        return {db, layer};
    }
};

} // namespace

HOST_IMPLEMENTATION(LayerUtils, kLayerUtilsImpl);
