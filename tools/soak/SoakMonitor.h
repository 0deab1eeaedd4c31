#pragma once
#include <cstdint>
#include <cstdio>

#include "MemoryProbe.h"

namespace rt {
class HeadlessRunner;
}

namespace soak {

// Watches a soak after every frame: at each game minute (60 s of logic steps) it samples the
// memory and prints a line; once the warm-up minutes are over, resident memory must stay within
// `growthMb` of what it was at the end of the warm-up, apart from the decoded sounds and the kept
// sprite pictures held at the time, or the check throws.
class SoakMonitor {
public:
    SoakMonitor(rt::HeadlessRunner& runner, int warmupMinutes, double growthMb, std::FILE* out);

    void afterFrame();
    std::uint64_t stepsPerMinute() const { return stepsPerMinute_; }
    int minutes() const { return minute_; }

private:
    rt::HeadlessRunner& runner_;
    int warmupMinutes_;
    double growthMb_;
    std::FILE* out_;
    std::uint64_t stepsPerMinute_;
    int minute_ = 0;
    double baselineMb_ = 0;
    double baselineBesidesMb_ = 0;
    MemoryProbe probe_;
};

}  // namespace soak
