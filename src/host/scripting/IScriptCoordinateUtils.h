#pragma once
// Where scripts measure a spread's positions from.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"
#include "host/scripting/IScriptRequestData.h"

class IScriptCoordinateUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10c80};

    /// The point of spread coordinates that scripts see as (0, 0) on the spread: the top-left
    /// corner of its pages' bounds. kScriptMissingObjectError for an object that is no spread
    /// or has no pages.
    virtual ErrorCode GetSpreadOrigin(
        const IScript* spread, const IScriptRequestData* request, VokPoint& out) const = 0;
};
