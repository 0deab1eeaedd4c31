/*
 * Checks how elapsed milliseconds fed to a clock with a 16 ms step come back as whole steps. Each
 * test builds its own clock and calls it in sequence, because the result of one call depends on
 * the time left by the calls before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/StepClock.h"

namespace {

TEST(StepClockTest, RealTimeBecomesWholeStepsAndTheRemainderWaits) {
    const struct {
        const char* what;
        std::vector<double> elapsed;
        std::vector<int> steps;
    } cases[] = {
        {"frames of 30 per second", {33.4, 33.3, 33.3, 33.4, 33.3, 33.3}, {2, 2, 2, 2, 2, 2}},
        {"short frames add up", {10, 10, 10, 10}, {0, 1, 0, 1}},
        {"an exact step", {16}, {1}},
        {"no time or time running backwards", {0, -40, NAN, 15.9}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        rt::StepClock clock(16);
        std::vector<int> steps;
        for (double ms : c.elapsed) steps.push_back(clock.advance(ms));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

// 1000 / 16 is 62.5, so 62 steps use 992 ms and 8 ms stay pending.
TEST(StepClockTest, OneSecondOfFramesGivesSixtyTwoSteps) {
    rt::StepClock clock(16);
    int steps = 0;
    for (int frame = 0; frame < 30; ++frame) steps += clock.advance(1000.0 / 30);
    EXPECT_EQ(steps, 62);
    EXPECT_NEAR(clock.pending(), 8.0, 1e-6);
}

TEST(StepClockTest, AStallRunsAtMostTheCatchUpBoundAndForgetsTheRest) {
    rt::StepClock clock(16);
    // 5000 ms would be 312 steps; past the bound even the part of a step is dropped, hence the
    // zero pending.
    EXPECT_EQ(clock.advance(5000), rt::StepClock::kMaxSteps);
    EXPECT_EQ(clock.pending(), 0);
    EXPECT_EQ(clock.advance(16), 1);
    // Just within the bound nothing is dropped.
    EXPECT_EQ(clock.advance(16 * rt::StepClock::kMaxSteps + 3), rt::StepClock::kMaxSteps);
    EXPECT_NEAR(clock.pending(), 3, 1e-9);
}

TEST(StepClockTest, PausedRunsNoStepsAndTheTimeAwayIsNotCaughtUp) {
    rt::StepClock clock(16);
    EXPECT_EQ(clock.advance(10), 0);
    clock.setPaused(true);
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.advance(100), 0);
    EXPECT_EQ(clock.advance(1000), 0);
    clock.setPaused(false);
    EXPECT_EQ(clock.advance(10), 0);  // the 10 ms before the pause are gone too
    // Only the 10 ms since resuming count, so 6 more make exactly 16.
    EXPECT_EQ(clock.advance(6), 1);
}

}  // namespace
