#pragma once
// Combines outlines into one. Paths are gathered in numbered sets, and a set is combined on its own.

#include "host/base/Types.h"
#include "host/drawing/ItemPath.h"
#include "host/om/IVokUnknown.h"

/// The union: the area inside any path of the set, whichever way the path winds.
inline constexpr int32 kPathCombineUnion = 1;

/// The combiner cannot do the operation asked for.
inline constexpr ErrorCode kPathCombineUnsupportedError = 0x1c9;

class IPathCombiner : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7a02};

    /// Open paths are taken as closed.
    virtual void AddPaths(const ItemPathList& paths, int32 set) = 0;
    virtual int32 CountPaths(int32 set) const = 0;
    virtual void ClearSet(int32 set) = 0;

    /// The outlines of the combined area: closed paths of line points, holes wound against their
    /// outlines. Curves are followed within tolerance (points). kNoError, or result is untouched.
    virtual ErrorCode Combine(ItemPathList& result, int32 operation, int32 set, VokReal tolerance) const = 0;
};
