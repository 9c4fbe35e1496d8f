#pragma once
// A spread layer: the part of one document layer that lies in one spread, either the
// layer's page items or, when it is the guide layer, its ruler guides.

#include "host/om/IVokUnknown.h"

class ISpreadLayerLink : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x303};

    virtual UID GetDocumentLayerUID() const = 0;
    virtual bool16 IsGuideLayer() const = 0;
    virtual void SetLink(UID documentLayer, bool16 guideLayer) = 0;
};
