#pragma once
#include <array>
#include <string>

namespace times {

class Readership;

// One of the three goals of a game, judged at the end of its target day.
// A target loyalty of 0 or a target reader count of 0 means no such condition; a positive
// target loyalty is a minimum, a negative one a maximum.
class Goal {
public:
    static constexpr int kStatusNone = 0;
    static constexpr int kStatusNotWorking = 1;
    static constexpr int kStatusWorkingTowards = 2;
    static constexpr int kStatusMet = 3;

    Goal(std::string id, int targetDayNumber, int targetLoyalty, int targetReaderCount);

    // "first-state" (day 3), "second-state" (day 5), "last-rebel" (day 10), in that order.
    static const std::array<Goal, 3> allGoals;

    // The first goal whose target day is at or after the day; nullptr from day 11 on.
    static const Goal* getGoalForDay(int dayNumber);
    // Status of the goal of today's day number against today's readership;
    // kStatusNone when there is no game status or no goal for the day.
    static int getCurGoalStatus();

    // Judged against GameStatus::instance's readership (not met / kStatusNone without one).
    bool isMet() const;
    int getStatus() const;
    bool isMet(const Readership& readership) const;
    int getStatus(const Readership& readership) const;

    std::string id;
    int targetDayNumber;
    int targetLoyalty;
    int targetReaderCount;

private:
    // The first condition the readership fails, or kConditionNone when it fails none.
    enum Condition { kConditionNone, kConditionLoyaltyMax, kConditionLoyaltyMin, kConditionReaders };
    Condition getFailedCondition(const Readership& readership) const;
};

}  // namespace times
