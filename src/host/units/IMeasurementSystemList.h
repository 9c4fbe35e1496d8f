#pragma once
// The units of measure the application knows, on the session, in a fixed order: lengths are
// parsed by offering the text to each in turn, and view preferences name them by class.

#include "host/base/IDs.h"
#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"
#include "host/scripting/ScriptInfo.h"

/// Measurement units, by the class of their unit boss.
inline constexpr ClassID kPointsUnitBoss{0x1209};
inline constexpr ClassID kInchesUnitBoss{0x120a};
/// The unit of screen intents: the pixel.
inline constexpr ClassID kPixelsUnitBoss{0x120b};
/// The custom ruler unit, whose step is the workspace's custom increment.
inline constexpr ClassID kCustomRulerUnitBoss{0x120c};
inline constexpr ClassID kMillimetresUnitBoss{0x10f06};
inline constexpr ClassID kPicasUnitBoss{0x10f07};
inline constexpr ClassID kCentimetresUnitBoss{0x10f08};

/// One measurement unit, a boss of its own class.
class IUnitOfMeasure : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10f00};

    /// Where a unit may be used: the bits of GetCapabilities.
    enum Capability : int32 {
        kHorizontalRulers = 0x01,
        kVerticalRulers = 0x02,
        kType = 0x04,
        kTextSize = 0x08,
        kPrinting = 0x10,
        kStrokes = 0x20,
    };
    static constexpr int32 kRulers = kHorizontalRulers | kVerticalRulers;
    static constexpr int32 kEverywhere = kRulers | kType | kTextSize | kPrinting | kStrokes;

    /// Whether the text is a length in this unit; value then holds it in points.
    virtual bool16 ParseText(const VokString& text, VokReal& value, int32 flags) const = 0;
    /// Where the unit may be used, one Capability bit each.
    virtual int32 GetCapabilities() const = 0;
    /// The enumeration that names the unit in scripts.
    virtual ScriptID GetScriptID(const ScriptInfo::RequestContext& context) const = 0;
};

class IMeasurementSystemList : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1203};

    /// -1 for a class that is no unit.
    virtual int32 GetIndexOfUnit(ClassID unit) const = 0;
    virtual int32 CountUnits() const = 0;
    /// A counted reference; nullptr outside 0 to CountUnits() - 1.
    virtual IUnitOfMeasure* QueryUnitAt(int32 index) const = 0;
};
