/*
 * Converts elapsed time into a capped number of whole steps, carrying the remainder in pending_.
 */
#include "StepClock.h"

#include <algorithm>

namespace rt {

StepClock::StepClock(int stepMilliseconds) : stepMilliseconds_(std::max(1, stepMilliseconds)) {}

int StepClock::advance(double elapsedMilliseconds) {
    if (paused_ || !(elapsedMilliseconds > 0)) return 0;
    pending_ += elapsedMilliseconds;
    const double due = pending_ / stepMilliseconds_;
    // With 16 ms steps, 79 ms runs 4 and keeps 15 ms; 80 ms runs 4 and keeps none.
    if (due >= kMaxSteps + 1) {
        pending_ = 0;
        return kMaxSteps;
    }
    const int steps = int(due);
    pending_ -= steps * stepMilliseconds_;
    return steps;
}

void StepClock::setPaused(bool paused) {
    paused_ = paused;
    pending_ = 0;
}

}  // namespace rt
