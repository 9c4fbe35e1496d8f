/*
 * Checks how a VokString is read as a number and how it is compared when case or surrounding space
 * may be ignored.
 */
#include "host/base/VokString.h"

#include <gtest/gtest.h>

namespace {

TEST(VokStringTest, NumbersAreReadFromTheStartAfterSpaces)
{
    struct Case {
        const char* text;
        double real;
        int32_t whole;
    };
    // A numeric prefix is enough, and the integer drops the fraction: "  7.5pt" gives 7.5 and 7. A
    // leading tab is not skipped, unlike spaces. A value beyond the int32 range gives 0, not the
    // nearest limit.
    const Case cases[] = {
        {"12", 12, 12},
        {"  7.5pt", 7.5, 7},
        {"-3", -3, -3},
        {"", 0, 0},
        {"x1", 0, 0},
        {"\t4", 0, 0},
        {"99999999999", 99999999999.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VokString(c.text).GetAsDouble(), c.real) << '"' << c.text << '"';
        EXPECT_EQ(VokString(c.text).GetAsInteger(), c.whole) << '"' << c.text << '"';
    }
}

TEST(VokStringTest, EqualityCanIgnoreCaseAndSurroundingSpace)
{
    // The first flag ignores case, the second surrounding space. Here tabs and line ends count as
    // space too, but a space inside the text still makes a difference.
    const VokString xml("xml");
    EXPECT_TRUE(xml.IsEqual(VokString("xml"), false, false));
    EXPECT_FALSE(xml.IsEqual(VokString("XML"), false, false));
    EXPECT_TRUE(xml.IsEqual(VokString("XmL"), true, false));
    EXPECT_FALSE(xml.IsEqual(VokString(" xml\n"), false, false));
    EXPECT_TRUE(xml.IsEqual(VokString(" xml\n"), false, true));
    EXPECT_TRUE(xml.IsEqual(VokString("\tXML "), true, true));
    EXPECT_FALSE(xml.IsEqual(VokString("x ml"), true, true));
    EXPECT_TRUE(VokString("  ").IsEqual(VokString(""), false, true));
}

} // namespace
