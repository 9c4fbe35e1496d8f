#pragma once
// A layer of the document: every spread holds a content layer and a guide layer for it.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IDocumentLayer : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x302};

    virtual const VokString& GetName() const = 0;
    virtual void SetName(const VokString& name) = 0;
};
