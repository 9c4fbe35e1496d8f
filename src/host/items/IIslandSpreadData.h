#pragma once
// Whether a spread keeps its pages when the document's pages are redistributed over its
// spreads: an island spread neither gives pages away nor receives any.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class IIslandSpreadData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x52f};

    /// False until set.
    virtual bool16 Get() const = 0;
    virtual void Set(bool16 island) = 0;
};
