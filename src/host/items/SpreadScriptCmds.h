#pragma once
// Host commands that scripts of spreads run, and the spread's show-master-items flag.
//
// kSetItemTransformCmdBoss sets the inner-to-parent matrix of every object of its item list
// from its ITransformValuesCmdData: one matrix for every item, or one for each. It refuses,
// before changing anything, a list of another length, a matrix that is not finite or cannot be
// inverted, and an item without a transform (kGenericFailure).
//
// kSetSpreadMasterFlagCmdBoss sets the show-master-items flag of every spread of its item list
// from its IBoolData; a listed object without the flag refuses the whole command.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

#include <vector>

inline constexpr ClassID kSetItemTransformCmdBoss{0x2c27};
inline constexpr ClassID kSetSpreadMasterFlagCmdBoss{0x1407};

/// IBoolData on a spread: whether the items of its pages' masters show on it. Stored and
/// undone; true until set.
inline constexpr VokIID IID_ISPREADMASTERFLAGDATA{0x1406};

class ITransformValuesCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c16};

    virtual void SetTransforms(const std::vector<VokMatrix>& matrices) = 0;
    virtual const std::vector<VokMatrix>& GetTransforms() const = 0;
};
