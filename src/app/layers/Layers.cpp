// Document layers and the spread layers that hold each one's items in a spread.
#include "app/items/ItemClassIDs.h"
#include "app/layers/LayerClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/db/PersistUIDList.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/layers/ILayerList.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

/// Stream: the name.
class DocumentLayer final : public CVokUnknown<IDocumentLayer> {
public:
    explicit DocumentLayer(Boss* boss)
        : CVokUnknown<IDocumentLayer>(boss)
    {
    }
    const VokString& GetName() const override { return fName; }
    void SetName(const VokString& name) override
    {
        if (name == fName)
            return;
        PreDirty();
        fName = name;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        std::string text = fName.GetText();
        s->XferString(text);
        if (!s->Failed())
            fName = VokString(text);
    }

private:
    VokString fName;
};

/// Stream: the document layer's UID (a reference), then the guide flag as a bool16.
class SpreadLayerLink final : public CVokUnknown<ISpreadLayerLink> {
public:
    explicit SpreadLayerLink(Boss* boss)
        : CVokUnknown<ISpreadLayerLink>(boss)
    {
    }
    UID GetDocumentLayerUID() const override { return fLayer; }
    bool16 IsGuideLayer() const override { return fGuide; }
    void SetLink(UID documentLayer, bool16 guideLayer) override
    {
        const bool16 guide = guideLayer ? kTrue : kFalse;
        if (documentLayer == fLayer && guide == fGuide)
            return;
        PreDirty();
        fLayer = documentLayer;
        fGuide = guide;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        UID layer = fLayer;
        bool16 guide = fGuide;
        s->XferReference(layer);
        s->XferBool16(guide);
        if (s->Failed())
            return;
        fLayer = layer;
        fGuide = guide ? kTrue : kFalse;
    }

private:
    UID fLayer = kInvalidUID;
    bool16 fGuide = kFalse;
};

/// Stream: the layers' UIDs (a count, then references), then the guides-in-back flag.
class LayerList final : public CVokUnknown<ILayerList> {
public:
    explicit LayerList(Boss* boss)
        : CVokUnknown<ILayerList>(boss)
        , fLayers(boss->GetDataBase())
    {
    }

    int32 CountLayers() const override { return fLayers.Length(); }
    UID GetLayerUID(int32 index) const override { return fLayers.At(index); }
    int32 FindLayerIndex(UID layer) const override { return fLayers.Location(layer); }
    UID GetPagesLayerUID() const override { return fLayers.First(); }

    UID FindLayerByName(const VokString& name) const override
    {
        for (int32 i = 1; i < fLayers.Length(); ++i) {
            InterfacePtr<IDocumentLayer> layer(::GetDataBase(this), fLayers.At(i));
            if (layer && layer->GetName() == name)
                return fLayers.At(i);
        }
        return kInvalidUID;
    }

    void InsertLayer(UID layer, int32 at) override
    {
        if (layer == kInvalidUID || fLayers.Contains(layer))
            return;
        if (at == -1)
            at = fLayers.Length();
        const int32 first = fLayers.IsEmpty() ? 0 : 1;
        if (at < first || at > fLayers.Length())
            return;
        PreDirty();
        fLayers.Insert(layer, at);
    }

    bool16 GetGuidesInBack() const override { return fGuidesInBack; }
    void SetGuidesInBack(bool16 inBack) override
    {
        const bool16 flag = inBack ? kTrue : kFalse;
        if (flag == fGuidesInBack)
            return;
        PreDirty();
        fGuidesInBack = flag;
    }

    void ReadWrite(IVokStream* s, ImplementationID id)
    {
        fLayers.ReadWrite(s, id);
        bool16 inBack = fGuidesInBack;
        s->XferBool16(inBack);
        if (!s->Failed())
            fGuidesInBack = inBack ? kTrue : kFalse;
    }

private:
    PersistUIDList fLayers;
    bool16 fGuidesInBack = kFalse;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(LayerList, kLayerListImpl);
HOST_PERSIST_IMPLEMENTATION(DocumentLayer, kDocumentLayerImpl);
HOST_PERSIST_IMPLEMENTATION(SpreadLayerLink, kSpreadLayerLinkImpl);
