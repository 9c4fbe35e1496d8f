/*
 * Checks how a script value hands itself out as an integer, a real or a length in points. A getter
 * returns an error code and writes its out value on success. Lengths are tested twice, through the
 * parser and through the value that holds the same text, and the two must agree.
 */
#include "host/scripting/ScriptData.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

ScriptData Real(VokReal r)
{
    ScriptData d;
    d.SetVokReal(r);
    return d;
}

ScriptData Text(const char* s)
{
    ScriptData d;
    d.SetString(VokString(s));
    return d;
}

TEST(ScriptDataTest, NumbersConvertOnlyWhenTheyFit)
{
    struct Case {
        ScriptData value;
        ErrorCode error;
        int32 result;
    };
    ScriptData boolean;
    boolean.SetBoolean(kTrue);
    // Two kinds of refusal are kept apart: a real that is no whole number or is beyond int32 is a
    // bad value, while text or a boolean is a bad parameter. Text is refused even when it reads as
    // a number.
    const Case cases[] = {
        {Real(42.0), kNoError, 42},
        {Real(-3.0), kNoError, -3},
        {Real(2.5), kScriptBadValueError, 0},
        {Real(1e10), kScriptBadValueError, 0},
        {Real(std::numeric_limits<VokReal>::quiet_NaN()), kScriptBadValueError, 0},
        {Text("12"), kScriptBadParameterError, 0},
        {boolean, kScriptBadParameterError, 0},
    };
    for (const Case& c : cases) {
        int32 out = 0;
        EXPECT_EQ(c.value.GetInt32(out), c.error);
        EXPECT_EQ(out, c.result);
    }
    VokReal real = 5;
    EXPECT_EQ(Real(std::numeric_limits<VokReal>::infinity()).GetVokReal(real), kScriptBadValueError);
    EXPECT_EQ(real, 5) << "a failed getter leaves its out value";
}

TEST(ScriptDataTest, LengthsTakePointsOrTextWithAUnit)
{
    struct Case {
        const char* text;
        std::optional<VokReal> points;
    };
    // A pica is 12 points, so 3p6 is 3 * 12 + 6 = 42; an inch is 72 points, so 8.5in is 612. A
    // bare number counts as points, and 1e400 is too large for a double.
    const Case cases[] = {
        {"210mm", 210 * 72 / 25.4},
        {"8.5in", 612},
        {"3p", 36},
        {"3p6", 42},
        {" 2.5 cm ", 25 * 72 / 25.4},
        {"-12pt", -12},
        {"12", 12},
        {"mm", std::nullopt},
        {"12 furlongs", std::nullopt},
        {"1e400mm", std::nullopt},
        {"", std::nullopt},
    };
    const ScriptInfo::RequestContext context(ScriptInfo::kTov5ScriptVersion, nullptr);
    for (const Case& c : cases) {
        const std::optional<VokReal> parsed = ScriptUnits::ParseLength(c.text);
        // Has to be an assertion that stops the test, as both optionals are dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.points.has_value()) << c.text;
        if (!parsed)
            continue;
        EXPECT_NEAR(*parsed, *c.points, 1e-9) << c.text;
        VokReal viaData = 0;
        EXPECT_EQ(Text(c.text).GetUnit(viaData, context, nullptr, ScriptData::kHorizontalUnit), kNoError);
        EXPECT_NEAR(viaData, *c.points, 1e-9) << c.text;
    }
    VokReal points = 0;
    EXPECT_EQ(Text("3p").GetUnit(points, context, nullptr, ScriptData::kVerticalUnit, kTrue),
        kScriptBadParameterError)
        << "a plain real takes no unit";
    // A real carries no unit and comes back unchanged, as points.
    EXPECT_EQ(Real(7.5).GetUnit(points, context, nullptr, ScriptData::kVerticalUnit), kNoError);
    EXPECT_EQ(points, 7.5);
    EXPECT_TRUE(ScriptInfo::kTov1ScriptVersion < ScriptInfo::kTov2ScriptVersion
        && ScriptInfo::kTov4ScriptVersion < ScriptInfo::kTov5ScriptVersion);
}

} // namespace
