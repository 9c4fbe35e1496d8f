#pragma once
// The blending mode that the enable-blending command gives its pages.

#include "host/om/IVokUnknown.h"

class IEnableSnapshotBlendingCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x55f};

    virtual void SetBlendingMode(int32 mode) = 0;
    /// 0 until set.
    virtual int32 GetBlendingMode() const = 0;
};
