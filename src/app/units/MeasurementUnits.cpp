// The units of measure the application knows, in the order lengths are offered to them:
// points (a plain number is points too), picas, inches, millimetres, centimetres, then the
// pixel and the custom ruler unit, in which no length is written.

#include "app/resources/FormatsClassIDs.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/ScriptUnits.h"
#include "host/units/IMeasurementSystemList.h"

#include <array>
#include <string_view>

namespace {

struct UnitRow {
    ClassID boss;
    /// Empty for a unit that no length is written in.
    std::string_view abbreviation;
    int32 capabilities;
    ScriptID scriptID;
};

// Every unit serves the rulers; type and text sizes are given in points, picas and pixels only.
// The custom ruler unit steps by the workspace's custom increment, so it serves the rulers alone.
constexpr int32 kRulersPrintingStrokes
    = IUnitOfMeasure::kRulers | IUnitOfMeasure::kPrinting | IUnitOfMeasure::kStrokes;
constexpr std::array kUnits{
    UnitRow{kPointsUnitBoss, "pt", IUnitOfMeasure::kEverywhere, FourCC("zpoi")},
    UnitRow{kPicasUnitBoss, "p", IUnitOfMeasure::kEverywhere, FourCC("zpic")},
    UnitRow{kInchesUnitBoss, "in", kRulersPrintingStrokes, FourCC("zinc")},
    UnitRow{kMillimetresUnitBoss, "mm", kRulersPrintingStrokes, FourCC("zmil")},
    UnitRow{kCentimetresUnitBoss, "cm", kRulersPrintingStrokes, FourCC("zcen")},
    UnitRow{kPixelsUnitBoss, "", IUnitOfMeasure::kEverywhere, FourCC("zpix")},
    UnitRow{kCustomRulerUnitBoss, "", IUnitOfMeasure::kRulers, FourCC("zcst")},
};

std::string_view TrimEnd(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

/// Whether the text is written in the unit: it ends with its abbreviation, or, for picas,
/// has the picas mark before a number of points ("3p6").
bool WrittenIn(std::string_view text, std::string_view abbreviation)
{
    text = TrimEnd(text);
    if (abbreviation == "pt")
        return text.ends_with("pt")
            || (!text.empty() && text.find_first_not_of("+-.0123456789 ") == text.npos);
    if (abbreviation == "p")
        return !text.ends_with("pt") && text.find('p') != text.npos;
    return text.ends_with(abbreviation);
}

/// One class for every unit: the unit is the class of the boss it is on.
class UnitOfMeasure final : public CVokUnknown<IUnitOfMeasure> {
public:
    using CVokUnknown::CVokUnknown;

    bool16 ParseText(const VokString& text, VokReal& value, int32) const override
    {
        const std::string_view abbreviation = Row().abbreviation;
        if (abbreviation.empty() || !WrittenIn(text.View(), abbreviation))
            return kFalse;
        const std::optional<VokReal> points = ScriptUnits::ParseLength(text.View());
        if (!points)
            return kFalse;
        value = *points;
        return kTrue;
    }
    int32 GetCapabilities() const override { return Row().capabilities; }
    ScriptID GetScriptID(const ScriptInfo::RequestContext&) const override { return Row().scriptID; }

private:
    const UnitRow& Row() const
    {
        static constexpr UnitRow kNone{kInvalidClass, "", 0, ScriptID{}};
        const ClassID cls = ::GetClass(this);
        for (const UnitRow& row : kUnits)
            if (row.boss == cls)
                return row;
        return kNone;
    }
};

class MeasurementSystemList final : public CVokUnknown<IMeasurementSystemList> {
public:
    using CVokUnknown::CVokUnknown;

    int32 GetIndexOfUnit(ClassID unit) const override
    {
        for (std::size_t i = 0; i < kUnits.size(); ++i)
            if (kUnits[i].boss == unit)
                return int32(i);
        return -1;
    }
    int32 CountUnits() const override { return int32(kUnits.size()); }
    IUnitOfMeasure* QueryUnitAt(int32 index) const override
    {
        if (index < 0 || index >= CountUnits())
            return nullptr;
        return static_cast<IUnitOfMeasure*>(
            CreateObject(kUnits[std::size_t(index)].boss, IUnitOfMeasure::kIID));
    }
};

} // namespace

HOST_IMPLEMENTATION(MeasurementSystemList, kMeasurementSystemListImpl);
HOST_IMPLEMENTATION(UnitOfMeasure, kUnitOfMeasureImpl);
