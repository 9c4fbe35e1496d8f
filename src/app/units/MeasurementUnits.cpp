// The units of measure the application knows, tried in this order: points (a plain number is
// points too), inches, millimetres, centimetres and picas.

#include "app/resources/FormatsClassIDs.h"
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
    std::string_view abbreviation;
};

constexpr std::array kUnits{
    UnitRow{kPointsUnitBoss, "pt"},
    UnitRow{kInchesUnitBoss, "in"},
    UnitRow{kMillimetresUnitBoss, "mm"},
    UnitRow{kCentimetresUnitBoss, "cm"},
    UnitRow{kPicasUnitBoss, "p"},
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

template <std::size_t Index> class UnitOfMeasure final : public CVokUnknown<IUnitOfMeasure> {
public:
    using CVokUnknown::CVokUnknown;

    bool16 ParseText(const VokString& text, VokReal& value, int32) const override
    {
        if (!WrittenIn(text.View(), kUnits[Index].abbreviation))
            return kFalse;
        const std::optional<VokReal> points = ScriptUnits::ParseLength(text.View());
        if (!points)
            return kFalse;
        value = *points;
        return kTrue;
    }
    VokString GetAbbreviation() const override { return VokString(std::string(kUnits[Index].abbreviation)); }
};

class MeasurementSystemList final : public CVokUnknown<IMeasurementSystemList> {
public:
    using CVokUnknown::CVokUnknown;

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
HOST_IMPLEMENTATION(UnitOfMeasure<0>, kPointsUnitImpl);
HOST_IMPLEMENTATION(UnitOfMeasure<1>, kInchesUnitImpl);
HOST_IMPLEMENTATION(UnitOfMeasure<2>, kMillimetresUnitImpl);
HOST_IMPLEMENTATION(UnitOfMeasure<3>, kCentimetresUnitImpl);
HOST_IMPLEMENTATION(UnitOfMeasure<4>, kPicasUnitImpl);
