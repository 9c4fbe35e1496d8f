#pragma once
// Keeps the spread layer that holds the pages (child 0 of its spread) out of a walk.

#include "host/items/IHierarchy.h"
#include "host/items/ItemManipulator.h"
#include "host/om/InterfacePtr.h"

class PagesLayerMask final : public LayerMask {
public:
    bool16 IsMasked(const IHierarchy* spreadLayer) const override
    {
        if (!spreadLayer)
            return kFalse;
        InterfacePtr<IHierarchy> spread(spreadLayer->QueryParent());
        return spread && spread->GetChildIndex(spreadLayer) == 0 ? kTrue : kFalse;
    }
};
