#pragma once
// The layout policy that a command gives the pages it sets or creates.

#include "host/om/IVokUnknown.h"

class ISetLayoutPolicyCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x55d};

    virtual void SetLayoutPolicy(int32 policy) = 0;
    /// 0 until set.
    virtual int32 GetLayoutPolicy() const = 0;
};
