#pragma once
// One list of named page sizes, in points. Every boss with such a list also provides
// kPageSizeListsService, so that all lists can be found together.

#include "host/base/Geometry.h"
#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"
#include "host/pagesizes/PageSizeIDs.h"

class IPageSizes : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IPAGESIZES;

    /// The document intents an entry suits, as a mask.
    enum Intent : int32 { kIntentPrint = 1, kIntentWeb = 2, kIntentTablet = 4, kIntentAll = -1 };

    /// The entries for the locale now in force.
    virtual int32 CountPageSizes() const = 0;
    /// The entry's name, untranslated; out is empty for an index that names no entry.
    virtual void GetPageSizeName(int32 index, VokString& out) const = 0;
    /// kVokPageSizeCustom for an index that names no entry.
    virtual void GetPageSizeAt(VokPageSize& out, int32 index) const = 0;
    /// 0 for an index that names no entry.
    virtual void GetIntentMask(int32 index, int32& mask) const = 0;
};
