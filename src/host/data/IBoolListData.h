#pragma once
// A list of flags on a boss, most often one for each entry of a list beside it.

#include "host/om/IVokUnknown.h"

#include <vector>

class IBoolListData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1021};

    virtual void Set(const std::vector<bool16>& values) = 0;
    virtual const std::vector<bool16>& Get() const = 0;
};
