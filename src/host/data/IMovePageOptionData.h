#pragma once
// How a moved page's target spread is judged: whether a spread of pages of differing sizes
// counts as one that keeps its pages, so that the spread limit applies to it at once.

#include "host/base/IDs.h"
#include "host/om/IVokUnknown.h"

inline constexpr ImplementationID kMovePageOptionDataImpl{0x108b2};

/// The spread limit applies only to island spreads, which keep their pages.
inline constexpr int32 kMovePageLimitIslandsOnly = 0;
/// It applies to spreads of pages of differing sizes too.
inline constexpr int32 kMovePageLimitMixedSizes = 1;

class IMovePageOptionData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x568};

    virtual void Set(int32 option) = 0;
    /// kMovePageLimitMixedSizes until set.
    virtual int32 Get() const = 0;
};
