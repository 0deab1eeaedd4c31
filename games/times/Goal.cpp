/*
 * Judges how well a readership meets the goal of a given day. The day selects a goal from a fixed
 * table, one private check finds the first condition the readership fails, and both the met test
 * and the status are derived from that check, so they cannot disagree. The overloads without a
 * readership take the one of the current GameStatus.
 */
#include "times/Goal.h"

#include <utility>

#include "times/GameStatus.h"
#include "times/Readership.h"

namespace times {

const std::array<Goal, 3> Goal::allGoals = {
    Goal("first-state", 3, 20, 0),
    Goal("second-state", 5, 20, 400),
    Goal("last-rebel", 10, -30, 1000),
};

Goal::Goal(std::string id, int targetDayNumber, int targetLoyalty, int targetReaderCount)
    : id(std::move(id)),
      targetDayNumber(targetDayNumber),
      targetLoyalty(targetLoyalty),
      targetReaderCount(targetReaderCount) {}

const Goal* Goal::getGoalForDay(int dayNumber) {
    // The first match wins, so allGoals must stay sorted by target day: days 4 and 5 give
    // second-state, day 6 already gives last-rebel.
    for (const Goal& goal : allGoals) {
        if (goal.targetDayNumber >= dayNumber) return &goal;
    }
    return nullptr;
}

int Goal::getCurGoalStatus() {
    if (GameStatus::instance == nullptr) return kStatusNone;
    const Goal* goal = getGoalForDay(GameStatus::instance->dayNumber);
    return goal ? goal->getStatus() : kStatusNone;
}

Goal::Condition Goal::getFailedCondition(const Readership& readership) const {
    if (targetLoyalty < 0 && readership.curLoyalty > targetLoyalty) return kConditionLoyaltyMax;
    if (targetLoyalty > 0 && readership.curLoyalty < targetLoyalty) return kConditionLoyaltyMin;
    if (targetReaderCount != 0 && readership.curReaderCount < targetReaderCount) return kConditionReaders;
    return kConditionNone;
}

bool Goal::isMet(const Readership& readership) const {
    return getFailedCondition(readership) == kConditionNone;
}

// Loyalty is checked before readers, so while loyalty fails, only its trend decides the status and
// a growing readership does not count.
int Goal::getStatus(const Readership& readership) const {
    switch (getFailedCondition(readership)) {
    case kConditionNone:
        return kStatusMet;
    case kConditionLoyaltyMax:
        return readership.getLoyaltyDelta() < 0 ? kStatusWorkingTowards : kStatusNotWorking;
    case kConditionLoyaltyMin:
        return readership.getLoyaltyDelta() > 0 ? kStatusWorkingTowards : kStatusNotWorking;
    case kConditionReaders:
        return readership.getReaderCountDelta() > 0 ? kStatusWorkingTowards : kStatusNotWorking;
    }
    return kStatusNone;
}

bool Goal::isMet() const {
    return GameStatus::instance != nullptr && isMet(GameStatus::instance->readership);
}

int Goal::getStatus() const {
    return GameStatus::instance ? getStatus(GameStatus::instance->readership) : kStatusNone;
}

}  // namespace times
