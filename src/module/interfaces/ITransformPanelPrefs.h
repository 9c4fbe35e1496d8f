#pragma once
// How the transform panel shows values, for the whole application: the coordinate space,
// the display mode and four option flags.

#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

class ITransformPanelPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x529};

    /// A display mode that leaves the mode as it is.
    static constexpr int32 kDisplayModeUnchanged = 2;

    /// A space of the stored kind changes nothing, whatever its matrix.
    virtual void SetCoordinateSpace(const Transform::CoordinateSpace& space) = 0;
    virtual Transform::CoordinateSpace GetCoordinateSpace() const = 0;
    /// 0 or, for any other value but kDisplayModeUnchanged, 1.
    virtual void SetDisplayMode(const int32& mode) = 0;
    virtual int32 GetDisplayMode() const = 0;
    virtual void SetOption1(bool16 option) = 0;
    virtual bool16 GetOption1() const = 0;
    virtual void SetOption2(bool16 option) = 0;
    virtual bool16 GetOption2() const = 0;
    virtual void SetOption3(bool16 option) = 0;
    virtual bool16 GetOption3() const = 0;
    virtual void SetOption4(bool16 option) = 0;
    virtual bool16 GetOption4() const = 0;
};
