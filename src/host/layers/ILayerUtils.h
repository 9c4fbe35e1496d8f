#pragma once
// Layers across documents (a utility interface).

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDocumentLayer;

class ILayerUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c41};

    /// A new document layer at the top of document's layers, named as source, with its
    /// content and guide layer in every spread and master spread of the document. The
    /// reference is empty (kInvalidUID) when the document keeps no layers.
    virtual UIDRef CopyLayerToDocument(const UIDRef& document, const IDocumentLayer* source) const = 0;
};
