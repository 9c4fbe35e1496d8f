#pragma once
// The document's layers, in stacking order from the bottom. The first is the hidden layer that
// holds the pages; every spread holds a content and a guide layer for each layer of the list.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ILayerList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x301};

    /// The layers, the pages layer included.
    virtual int32 CountLayers() const = 0;
    /// kInvalidUID outside 0 to CountLayers() - 1.
    virtual UID GetLayerUID(int32 index) const = 0;
    /// -1 when the layer is not the document's.
    virtual int32 FindLayerIndex(UID layer) const = 0;
    /// The hidden layer that holds the pages; kInvalidUID while the document has none.
    virtual UID GetPagesLayerUID() const = 0;
    /// The layer of that name, kInvalidUID when none. The pages layer is never found.
    virtual UID FindLayerByName(const VokString& name) const = 0;

    /// Inserts the layer before at (-1: at the end). The first layer inserted is the pages
    /// layer, and no other may come before it; a layer listed already is not listed again.
    /// Spreads are not changed: the application's new-layer command adds a layer together
    /// with its spread layers.
    virtual void InsertLayer(UID layer, int32 at) = 0;

    /// Whether the spreads hold their guide layers behind the content layers (after the
    /// pages, which stay child 0) or in front of them. Set through kMoveGuideLayersCmdBoss.
    virtual bool16 GetGuidesInBack() const = 0;
    virtual void SetGuidesInBack(bool16 inBack) = 0;
};
