#pragma once
// A page item whose children are its content: they go to another spread only along with it.

#include "host/om/IVokUnknown.h"

class IContentHolder : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x16cb};
};
