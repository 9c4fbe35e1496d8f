/*
 * Carries up to six optional panel settings, pairing each setter and getter with a query that
 * tells whether the value was given.
 */
#pragma once
// The data of the transform panel command: each value applies only once it was set.

#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

class ITransformPanelPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x52a};

    virtual void SetCoordinateSpace(const Transform::CoordinateSpace& space) = 0;
    // Handed on to ITransformPanelPrefs, 2 leaves the mode alone and 5 is taken as 1.
    virtual void SetDisplayMode(const int32& mode) = 0;
    virtual void SetOption1(bool16 option) = 0;
    virtual void SetOption2(bool16 option) = 0;
    virtual void SetOption3(bool16 option) = 0;
    virtual void SetOption4(bool16 option) = 0;
    virtual Transform::CoordinateSpace GetCoordinateSpace() const = 0;
    virtual int32 GetDisplayMode() const = 0;
    virtual bool16 GetOption1() const = 0;
    virtual bool16 GetOption2() const = 0;
    virtual bool16 GetOption3() const = 0;
    virtual bool16 GetOption4() const = 0;
    virtual bool16 IsCoordinateSpaceSet() const = 0;
    virtual bool16 IsDisplayModeSet() const = 0;
    // Ask before using GetOption1, whose false alone can't tell "turn off" from "not given"; the
    // interface has no call that withdraws a value.
    virtual bool16 IsOption1Set() const = 0;
    virtual bool16 IsOption2Set() const = 0;
    virtual bool16 IsOption3Set() const = 0;
    virtual bool16 IsOption4Set() const = 0;
};
