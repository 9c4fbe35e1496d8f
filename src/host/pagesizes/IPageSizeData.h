#pragma once
// The data a page-size reader fills as it reads a file of named page sizes: names, sizes and
// intents, parallel lists, one entry each.

#include "host/base/Geometry.h"
#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IStringListData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x102b};
    virtual void SetStringList(const std::vector<VokString>& list) = 0;
    virtual const std::vector<VokString>& GetStringList() const = 0;
};

class IPageSizeList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x565};
    virtual void SetPageSizes(const std::vector<VokPageSize>& sizes) = 0;
    virtual const std::vector<VokPageSize>& GetPageSizes() const = 0;
};

class IPageSizeIntentData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x566};
    virtual void AddIntent(int32 intent) = 0;
    virtual const std::vector<int32>& GetIntents() const = 0;
    virtual void Clear() = 0;
};
