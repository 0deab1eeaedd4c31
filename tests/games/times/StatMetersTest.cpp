// The loyalty dial and the reader count: needle angles, the change fan and the count's bracket.
#include <cmath>
#include <numbers>

#include "WorkDayFixture.h"
#include "times/Readership.h"
#include "times/StatMeters.h"

using times::Readership;
using times::StatMeter;
using times::StatMeters;
using timestest::colourNear;
using timestest::countColour;

namespace {

// Opaque ARGB values: black is the needle, green the fan of a rise and red the fan of a fall.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr double kPi = std::numbers::pi;

class StatMetersTest : public timestest::WorkDayFixture {
protected:
    // The needle surface's pixel at `radius` from the pivot (26, 23) along the value's angle.
    static bool colourAlong(const StatMeter& meter, double value, double radius, std::uint32_t argb) {
        // Zero points straight up, 30 to the right and -30 to the left, since y grows downwards on
        // the surface. For 15 the angle is -pi/4, so radius 14 lands on pixel (35, 13). The value
        // is a double, which keeps value / 30 from being an integer division.
        const double a = -kPi / 2 + value / 30 * kPi / 2;
        return colourNear(meter.needle->pixels(), int(26 + radius * std::cos(a)), int(23 + radius * std::sin(a)), argb);
    }
};

// The scale is linear and not clamped here: 60 lies outside the loyalty range and still maps to a
// quarter turn beyond 30.
TEST_F(StatMetersTest, AngleOfAValue) {
    const struct {
        int value;
        double angle;
    } cases[] = {{0, -kPi / 2}, {30, 0}, {-30, -kPi}, {15, -kPi / 4}, {-15, -3 * kPi / 4}, {60, kPi / 2}};
    for (const auto& c : cases) EXPECT_NEAR(StatMeter::getAngleForValue(c.value), c.angle, 1e-12) << c.value;
}

// One meter is reused for all values, so each setValue has to wipe the needle drawn before it.
TEST_F(StatMetersTest, NeedlePointsAtTheValueFromThePivot) {
    StatMeter meter(3, 265, "Loyalty");
    for (int value : {0, 30, -30, 15, -22}) {
        meter.setValue(value);
        EXPECT_TRUE(colourAlong(meter, value, 4, kBlack)) << value;
        EXPECT_TRUE(colourAlong(meter, value, 14, kBlack)) << value;
        // Nothing beyond the radius of 16, and only the needle: no fan without a change.
        EXPECT_FALSE(colourAlong(meter, value, 20, kBlack)) << value;
        // Radius 12 is within the needle's length, so only the angle can make this miss. At 15 the
        // probe looks along 30, where an earlier pass drew its needle, and would catch one left
        // behind.
        EXPECT_FALSE(colourAlong(meter, value + 15, 12, kBlack)) << value;
        EXPECT_EQ(countColour(meter.needle->pixels(), kGreen) + countColour(meter.needle->pixels(), kRed), 0);
        EXPECT_EQ(meter.valueText->getText(), std::to_string(value));
    }
}

// The fan spans from the old value to the new one. Both cases cover the same wedge, 10 to 15, from
// opposite ends: 15 after a rise of 5, and 10 after a fall of 5. Only the colour and the needle's
// side differ.
TEST_F(StatMetersTest, ChangeFillsTheWedgeUnderTheNeedle) {
    StatMeter meter(3, 265, "Loyalty");
    const struct {
        int value, change;
        std::uint32_t fan;
    } cases[] = {{15, 5, kGreen}, {10, -5, kRed}};
    for (const auto& c : cases) {
        meter.setValue(c.value, c.change);
        // The fan covers the wedge from the angle of 10 to that of 15, below the needle.
        EXPECT_TRUE(colourAlong(meter, 12.5, 12, c.fan)) << c.value;
        // Samples the end of the wedge away from the needle, at 10.5 or 14.5, to show that the fan
        // reaches all the way back to the old value.
        EXPECT_TRUE(colourAlong(meter, c.value == 15 ? 10.5 : 14.5, 12, c.fan)) << c.value;
        // The needle has to be drawn after the fan, or the fan's edge would cover it at this
        // angle.
        EXPECT_TRUE(colourAlong(meter, c.value, 12, kBlack)) << c.value;
        // Nothing outside the wedge, and only the one colour.
        EXPECT_FALSE(colourAlong(meter, 0, 12, c.fan)) << c.value;
        // Together with the probe at 0 this checks both sides of the wedge, so a fan drawn from
        // the zero mark or on to the end of the scale would fail.
        EXPECT_FALSE(colourAlong(meter, 25, 12, c.fan)) << c.value;
        EXPECT_EQ(countColour(meter.needle->pixels(), c.fan == kGreen ? kRed : kGreen), 0);
    }
    // A later value without a change clears the fan.
    meter.setValue(10);
    // Red is the colour to look for because the last case in the table was the fall.
    EXPECT_EQ(countColour(meter.needle->pixels(), kRed), 0);
}

// The positions are absolute, derived from the origin (3, 240): the dial sits 25 below it, and the
// needle surface starts one pixel up and left of the dial.
TEST_F(StatMetersTest, DialPartsLieWhereTheScreensExpectThem) {
    StatMeters meters(3, 240);
    const StatMeter& dial = *meters.loyaltyMeter;
    EXPECT_EQ(dial.x, 3);
    EXPECT_EQ(dial.y, 265);
    EXPECT_EQ(dial.width, 52);
    EXPECT_EQ(dial.height, 52);
    EXPECT_EQ(dial.needle->x, 2);
    EXPECT_EQ(dial.needle->y, 264);
    EXPECT_EQ(dial.needle->width, 52);
    EXPECT_EQ(dial.valueText->x, 7);
    EXPECT_EQ(dial.valueText->y, 289);
    EXPECT_EQ(dial.valueText->getFont(), "FEED");
    EXPECT_EQ(dial.nameText->y, 299);
    EXPECT_EQ(dial.nameText->getText(), "Loyalty");
    EXPECT_EQ(meters.readerNameText->x, -7);
    EXPECT_EQ(meters.readerNameText->y, 240);
    EXPECT_EQ(meters.readerNameText->getText(), "Readers");
    EXPECT_EQ(meters.readerCountText->y, 250);
    EXPECT_EQ(meters.readerCountText->getFont(), "FEED");
    // Drawing order: dial, its parts, caption, count.
    ASSERT_EQ(meters.length(), 4);
    // The comparisons are by pointer, since a member's index is its place in the drawing order.
    // The dial's parts form a group of their own that follows the dial, so the needle is painted
    // over it.
    EXPECT_EQ(meters.members[0], meters.loyaltyMeter);
    EXPECT_EQ(meters.members[1], dial.subObjects);
    EXPECT_EQ(meters.members[2], meters.readerNameText);
    EXPECT_EQ(meters.members[3], meters.readerCountText);
    EXPECT_EQ(dial.subObjects->members[0], dial.needle);
}

// The third constructor argument selects black text when left out and white when false, but
// reaches only the reader texts; the dial's own texts are white either way. The mask drops the
// alpha byte before comparing.
TEST_F(StatMetersTest, TextColoursFollowTheFlag) {
    StatMeters dark(3, 240);
    StatMeters light(450, 120, false);
    EXPECT_EQ(dark.readerNameText->color & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(dark.readerCountText->color & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(light.readerNameText->color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(light.readerCountText->color & 0xFFFFFF, 0xFFFFFFu);
    for (const StatMeters* m : {&dark, &light}) {
        EXPECT_EQ(m->loyaltyMeter->valueText->color & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(m->loyaltyMeter->nameText->color & 0xFFFFFF, 0xFFFFFFu);
    }
}

// The fan follows the loyalty change and the bracket follows the reader change. No change means
// neither, and showChanges set to false hides both even when the values differ.
TEST_F(StatMetersTest, ReaderCountAndLoyaltyWithAndWithoutChanges) {
    const struct {
        int preLoyalty, loyalty, preReaders, readers;
        bool showChanges;
        const char* count;
        std::uint32_t fan;  // 0: no fan
    } cases[] = {
        {0, 12, 238, 250, true, "250 (+12)", kGreen},
        {12, 4, 250, 238, true, "238 (-12)", kRed},
        {5, 5, 200, 200, true, "200", 0},
        {0, 12, 238, 250, false, "250", 0},
        {12, 4, 1000, 0, true, "0 (-1000)", kRed},
    };
    for (const auto& c : cases) {
        Readership readership(c.preLoyalty, c.preReaders);
        // Setting the current fields directly leaves the pre values as constructed, which yields
        // any wanted pair of deltas without printing a paper.
        readership.curLoyalty = c.loyalty;
        readership.curReaderCount = c.readers;
        StatMeters meters(450, 120, false);
        meters.setValues(readership, c.showChanges);
        EXPECT_EQ(meters.readerCountText->getText(), c.count);
        EXPECT_EQ(meters.loyaltyMeter->valueText->getText(), std::to_string(c.loyalty));
        const auto& surface = meters.loyaltyMeter->needle->pixels();
        // Compares presence with expectation, so a case with fan 0 demands that both colours are
        // absent.
        EXPECT_EQ(countColour(surface, kGreen) > 0, c.fan == kGreen) << c.count;
        EXPECT_EQ(countColour(surface, kRed) > 0, c.fan == kRed) << c.count;
    }
}

}  // namespace
