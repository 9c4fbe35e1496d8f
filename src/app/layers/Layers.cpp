// Document layers and the spread layers that hold each one's items in a spread.
#include "app/items/ItemClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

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

} // namespace

HOST_PERSIST_IMPLEMENTATION(DocumentLayer, kDocumentLayerImpl);
HOST_PERSIST_IMPLEMENTATION(SpreadLayerLink, kSpreadLayerLinkImpl);
