/*
 * Checks how a day selects its goal and how a readership is judged against it. Goals can be given
 * a readership directly, or left to take it from the live GameStatus, which also supplies the day
 * for the current goal. The judgement depends on the values now and on how the last paper moved
 * them. Tests of the second way create a GameStatus locally, and the last test relies on none
 * being alive.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "times/GameStatus.h"
#include "times/Goal.h"
#include "times/Readership.h"

namespace times {
namespace {

TEST(Goal, ServesDaysUpToItsTargetDay) {
    const struct {
        int day;
        const char* id;  // nullptr: no goal
    } cases[] = {{0, "first-state"},  {1, "first-state"},  {3, "first-state"}, {4, "second-state"},
                 {5, "second-state"}, {6, "last-rebel"},   {10, "last-rebel"}, {11, nullptr},
                 {12, nullptr}};
    for (const auto& c : cases) {
        // The goal is the first one whose target day has not passed. With targets 3, 5 and 10, day
        // 4 skips the first goal and gets the second, and day 11 gets none.
        const Goal* goal = Goal::getGoalForDay(c.day);
        if (c.id == nullptr) {
            EXPECT_EQ(goal, nullptr) << "day " << c.day;
        } else {
            ASSERT_NE(goal, nullptr) << "day " << c.day;
            EXPECT_EQ(goal->id, c.id) << "day " << c.day;
        }
    }
}

TEST(Goal, AllGoalsInOrderWithTheirTargets) {
    ASSERT_EQ(Goal::allGoals.size(), 3u);
    const Goal& first = Goal::allGoals[0];
    const Goal& second = Goal::allGoals[1];
    const Goal& last = Goal::allGoals[2];
    EXPECT_EQ(first.id, "first-state");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{first.targetDayNumber, first.targetLoyalty, first.targetReaderCount}),
              (std::array{3, 20, 0}));
    EXPECT_EQ(second.id, "second-state");
    EXPECT_EQ((std::array{second.targetDayNumber, second.targetLoyalty, second.targetReaderCount}),
              (std::array{5, 20, 400}));
    EXPECT_EQ(last.id, "last-rebel");
    EXPECT_EQ((std::array{last.targetDayNumber, last.targetLoyalty, last.targetReaderCount}),
              (std::array{10, -30, 1000}));
}

// A readership after one paper that moved it from (preLoyalty, preReaders) to (loyalty, readers).
Readership afterPaper(int preLoyalty, int preReaders, int loyalty, int readers) {
    // The constructor sets the starting values, and overwriting the current ones leaves the
    // difference a paper would make: (10, 200, 19, 200) reads as loyalty up by 9 with readers
    // unchanged.
    Readership r(preLoyalty, preReaders);
    r.curLoyalty = loyalty;
    r.curReaderCount = readers;
    return r;
}

TEST(Goal, StatusFollowsTheFirstFailingCondition) {
    const struct {
        const char* what;
        int goal;  // index into allGoals
        Readership readership;
        bool met;
        int status;
    } cases[] = {
        {"first: exactly 20", 0, afterPaper(14, 200, 20, 10), true, Goal::kStatusMet},
        {"first: 19 and rising", 0, afterPaper(10, 200, 19, 200), false, Goal::kStatusWorkingTowards},
        {"first: no change counts as not working", 0, afterPaper(19, 200, 19, 300), false, Goal::kStatusNotWorking},
        {"first: falling", 0, afterPaper(25, 200, 15, 300), false, Goal::kStatusNotWorking},
        {"second: 399 readers rising", 1, afterPaper(25, 300, 25, 399), false, Goal::kStatusWorkingTowards},
        {"second: 399 readers falling", 1, afterPaper(25, 450, 25, 399), false, Goal::kStatusNotWorking},
        {"second: loyalty decides before readers", 1, afterPaper(15, 500, 19, 300), false, Goal::kStatusWorkingTowards},
        {"second: both met", 1, afterPaper(20, 399, 20, 400), true, Goal::kStatusMet},
        {"rebel: loyalty 5 and falling", 2, afterPaper(10, 200, 5, 200), false, Goal::kStatusWorkingTowards},
        {"rebel: loyalty 5 and rising", 2, afterPaper(0, 900, 5, 1200), false, Goal::kStatusNotWorking},
        {"rebel: -30 and 999 readers rising", 2, afterPaper(-30, 800, -30, 999), false, Goal::kStatusWorkingTowards},
        {"rebel: -30 and readers unchanged", 2, afterPaper(-25, 999, -30, 999), false, Goal::kStatusNotWorking},
        {"rebel: -30 and 1000 readers", 2, afterPaper(-30, 1000, -30, 1000), true, Goal::kStatusMet},
        {"rebel: -29 is not enough", 2, afterPaper(-20, 900, -29, 1500), false, Goal::kStatusWorkingTowards},
    };
    // Loyalty is judged first, and readers count only once it is met. For the second goal, 15 to
    // 19 is still short of 20 but rising, so it is working towards the goal although readers fell
    // from 500 to 300. The last goal has a negative target and turns the direction round: -30 or
    // lower meets it, -29 does not.
    for (const auto& c : cases) {
        const Goal& goal = Goal::allGoals[c.goal];
        EXPECT_EQ(goal.isMet(c.readership), c.met) << c.what;
        EXPECT_EQ(goal.getStatus(c.readership), c.status) << c.what;
    }
}

TEST(Goal, CurrentStatusJudgesTodaysGoalAgainstTheGameStatus) {
    GameStatus status;
    status.dayNumber = 8;
    // Both values sit exactly on the last goal's targets, which counts as met even though the
    // reader count did not move.
    status.readership = afterPaper(10, 1000, -30, 1000);
    EXPECT_TRUE(Goal::allGoals[2].isMet());
    EXPECT_EQ(Goal::getCurGoalStatus(), Goal::kStatusMet);

    status.dayNumber = 2;  // the first goal wants loyalty 20 and it fell
    EXPECT_FALSE(Goal::allGoals[0].isMet());
    EXPECT_EQ(Goal::getCurGoalStatus(), Goal::kStatusNotWorking);

    // The readership would still satisfy the last goal, but no goal covers day 11, so there is no
    // status to report.
    status.dayNumber = 11;
    EXPECT_EQ(Goal::getCurGoalStatus(), Goal::kStatusNone);
}

TEST(Goal, WithoutGameStatusNothingIsMet) {
    // Guards the premise: a GameStatus left alive by another test would supply a readership and
    // make the checks below meaningless.
    ASSERT_EQ(GameStatus::instance, nullptr);
    EXPECT_FALSE(Goal::allGoals[0].isMet());
    EXPECT_EQ(Goal::allGoals[0].getStatus(), Goal::kStatusNone);
    EXPECT_EQ(Goal::getCurGoalStatus(), Goal::kStatusNone);
}

}  // namespace
}  // namespace times
