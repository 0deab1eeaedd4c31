#pragma once

namespace rt {

// Turns real elapsed time into whole logic steps: time accumulates, and every full step length
// in it is one step to run now; the remainder waits for the next call. After a stall at most
// kMaxSteps run at once and the rest of the backlog is dropped, so a slow machine plays slower
// instead of falling further behind. While paused no steps run and the time passing is dropped.
class StepClock {
public:
    static constexpr int kMaxSteps = 4;

    explicit StepClock(int stepMilliseconds = 16);

    // Adds `elapsedMilliseconds` of real time (negative counts as none) and returns the number of
    // steps to run now, 0 to kMaxSteps.
    int advance(double elapsedMilliseconds);

    void setPaused(bool paused);
    bool paused() const { return paused_; }
    int stepMilliseconds() const { return stepMilliseconds_; }
    // Time accumulated towards the next step, in milliseconds.
    double pending() const { return pending_; }

private:
    int stepMilliseconds_;
    double pending_ = 0;
    bool paused_ = false;
};

}  // namespace rt
