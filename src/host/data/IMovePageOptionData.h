#pragma once
// How a moved page's target spread is judged: 1 counts a spread of pages of differing sizes
// as one that keeps its pages, so that the spread limit applies to it at once.

#include "host/base/IDs.h"
#include "host/om/IVokUnknown.h"

inline constexpr ImplementationID kMovePageOptionDataImpl{0x108b2};

class IMovePageOptionData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x568};

    virtual void Set(int32 option) = 0;
    /// 1 until set.
    virtual int32 Get() const = 0;
};
