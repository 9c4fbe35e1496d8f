#pragma once
// The units of measure the application knows, on the session, in the order they are tried.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IUnitOfMeasure : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11103};

    /// Whether the text is a length in this unit; value then holds it in points.
    virtual bool16 ParseText(const VokString& text, VokReal& value, int32 flags) const = 0;
    /// The unit's short name, as a length written in it ends.
    virtual VokString GetAbbreviation() const = 0;
};

class IMeasurementSystemList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1203};

    virtual int32 CountUnits() const = 0;
    /// A counted reference; nullptr outside 0 to CountUnits() - 1.
    virtual IUnitOfMeasure* QueryUnitAt(int32 index) const = 0;
};
