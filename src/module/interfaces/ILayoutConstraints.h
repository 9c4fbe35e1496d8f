#pragma once
// How a page item follows its page under the object-based layout policy: for each direction,
// whether it keeps its distance to the start edge, its extent, and its distance to the end edge.

#include "host/om/IVokUnknown.h"

/// The flags of one direction, combined by bitwise or. All three together are never stored.
enum LayoutConstraintFlags : uint8 {
    kLayoutConstraintPinEnd = 1,
    kLayoutConstraintFixedSize = 2,
    kLayoutConstraintPinStart = 4,
};
/// What each direction holds until it is set, and what a reset gives.
inline constexpr uint8 kLayoutConstraintDefault = kLayoutConstraintFixedSize;

class ILayoutConstraints : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x561};

    virtual void ResetHorizontalConstraint() = 0;
    /// Only the low three bits count; all three set store pin start and fixed size. Undoable.
    virtual void SetHorizontalConstraint(uint8 flags) = 0;
    virtual uint8 GetHorizontalConstraint() const = 0;
    virtual void ResetVerticalConstraint() = 0;
    virtual void SetVerticalConstraint(uint8 flags) = 0;
    virtual uint8 GetVerticalConstraint() const = 0;
};
