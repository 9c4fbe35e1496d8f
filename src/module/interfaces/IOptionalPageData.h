#pragma once
// Whether a page is optional: on each page, stored and undone, and on the optional-page
// command as the flag it gives its pages.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class IOptionalPageData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x564};

    virtual void Set(bool16 optional) = 0;
    virtual bool16 Get() const = 0;
};
