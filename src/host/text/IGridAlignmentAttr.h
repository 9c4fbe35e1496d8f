#pragma once
// How a text object aligns its lines to the baseline grid.

#include "host/om/IVokUnknown.h"

class IGridAlignmentAttr : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x420e};

    /// 0: not aligned to the grid.
    virtual int32 GetAlignment() const = 0;
    virtual void SetAlignment(int32 alignment) = 0;
    /// Only the first line aligns.
    virtual bool16 GetAlignFlag() const = 0;
    virtual void SetAlignFlag(bool16 flag) = 0;
};
