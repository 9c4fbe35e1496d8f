#pragma once
// Whether a spread keeps its pages when the document's pages are redistributed over its
// spreads: an island spread neither gives pages away nor receives any. Its operations lie in
// the slots of IBoolData, whose shape it has.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class IIslandSpreadData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x52f};

    virtual void Set(bool16 island) = 0;
    /// False until set.
    virtual bool16 Get() const = 0;
};
