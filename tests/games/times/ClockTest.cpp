// The day clock: where its hands point over the day and when the hour hand blinks red.
#include <cmath>
#include <numbers>

#include "WorkDayFixture.h"
#include "times/Clock.h"

using times::Clock;
using timestest::colourNear;
using timestest::countColour;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

class ClockTest : public timestest::WorkDayFixture {};

// Directions on the surface from its centre (20, 20).
enum class Dir { Up, Right, Down, Left };
std::pair<int, int> towards(Dir d, int r) {
    switch (d) {
    case Dir::Up: return {20, 20 - r};
    case Dir::Right: return {20 + r, 20};
    case Dir::Down: return {20, 20 + r};
    case Dir::Left: return {20 - r, 20};
    }
    return {20, 20};
}

TEST_F(ClockTest, HandsTurnOverTheDay) {
    Clock clock(2);
    const struct {
        double fraction;
        Dir hour, minute;
    } cases[] = {
        {0, Dir::Down, Dir::Up},         // 6 AM
        {0.25, Dir::Left, Dir::Up},      // 9 AM: fifteen whole turns of the minute hand
        {0.5, Dir::Up, Dir::Up},         // noon
        {1.0 / 240, Dir::Down, Dir::Right},  // a quarter of a game second in
        {0.5 + 1.0 / 120, Dir::Up, Dir::Down},
    };
    for (const auto& c : cases) {
        clock.setTime(c.fraction);
        const auto& surface = clock.pixels();
        // The hour hand is 15 long: present at 12 from the centre, absent at 18.
        const auto [hx, hy] = towards(c.hour, 12);
        const auto [hx2, hy2] = towards(c.hour, 18);
        EXPECT_TRUE(colourNear(surface, hx, hy, kBlack)) << c.fraction;
        if (c.hour != c.minute) {
            EXPECT_FALSE(colourNear(surface, hx2, hy2, kBlack)) << c.fraction;
        }
        // The minute hand reaches the rim.
        const auto [mx, my] = towards(c.minute, 18);
        EXPECT_TRUE(colourNear(surface, mx, my, kBlack)) << c.fraction;
    }
}

TEST_F(ClockTest, HourHandBlinksRedThroughTheLastQuarter) {
    const struct {
        double fraction;
        std::uint32_t colour;
    } cases[] = {
        {0, kBlack},       {0.5, kBlack},         {0.74, kBlack},  // 222 is even, but before the last quarter
        {0.75, kBlack},    {226.0 / 300, kRed},   {226.5 / 300, kRed},
        {227.0 / 300, kBlack}, {299.5 / 300, kBlack}, {1.0, kRed},
    };
    Clock clock(2);
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::hourHandColor(c.fraction), c.colour) << c.fraction;
        clock.setTime(c.fraction);
        EXPECT_EQ(countColour(clock.pixels(), kRed) > 0, c.colour == kRed) << c.fraction;
    }
    // At the frozen end the hand points down again, in red, under a black minute hand pointing up.
    clock.setTime(1.0);
    EXPECT_TRUE(colourNear(clock.pixels(), 20, 32, kRed));
    EXPECT_TRUE(colourNear(clock.pixels(), 20, 4, kBlack));
}

TEST_F(ClockTest, SurfaceAndCaptionOverTheClockFace) {
    Clock clock(7);
    EXPECT_EQ(clock.x, 10);
    EXPECT_EQ(clock.y, 30);
    EXPECT_EQ(clock.width, 40);
    EXPECT_EQ(clock.height, 40);
    EXPECT_EQ(countColour(clock.pixels(), 0), 40 * 40);
    EXPECT_EQ(clock.dayNumberText->getText(), "Day 7");
    EXPECT_EQ(clock.dayNumberText->x, 0);
    EXPECT_EQ(clock.dayNumberText->y, 10);
    EXPECT_EQ(clock.dayNumberText->width, 60);
    EXPECT_EQ(clock.dayNumberText->getAlignment(), "center");
    EXPECT_EQ(clock.dayNumberText->color & 0xFFFFFF, 0x000000u);
    // Redrawing clears the old hands.
    clock.setTime(0);
    const int drawn = 40 * 40 - countColour(clock.pixels(), 0);
    clock.setTime(0.25);
    clock.setTime(0);
    EXPECT_EQ(40 * 40 - countColour(clock.pixels(), 0), drawn);
}

}  // namespace
