#pragma once
// What the set-constraints command does to each direction of its items: flags set to a fixed
// value, flags inverted, or a reset to the default. The three bytes are laid out as a stored
// constraint: bits 4 to 6 the horizontal flags, bits 0 to 2 the vertical ones; in the mask,
// bit 7 asks for a horizontal reset and bit 3 for a vertical one.

#include "host/om/IVokUnknown.h"

class ISetLayoutConstraintsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x562};

    /// Each argument for its flag: 0 clear, 1 set, 2 invert, 3 leave as it is. Any argument
    /// but 3 cancels a reset of that direction.
    enum FlagChange : int32 { kClearFlag = 0, kSetFlag = 1, kToggleFlag = 2, kKeepFlag = 3 };

    virtual void SetHorizontalFlags(int32 pinStart, int32 fixedSize, int32 pinEnd) = 0;
    virtual void SetVerticalFlags(int32 pinStart, int32 fixedSize, int32 pinEnd) = 0;
    /// Drops the direction's changes and asks for its reset instead.
    virtual void ResetHorizontalConstraint() = 0;
    virtual void ResetVerticalConstraint() = 0;
    virtual uint8 GetMask() const = 0;
    virtual uint8 GetValues() const = 0;
    virtual uint8 GetToggles() const = 0;
    virtual void CopyFrom(const ISetLayoutConstraintsCmdData* other) = 0;
};
