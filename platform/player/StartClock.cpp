/*
 * Writes start-up timing marks to stderr, measured from the process's start as the kernel recorded
 * it, when an environment variable turns them on.
 */
#include "StartClock.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace rt {

// A variable set to an empty string counts as off.
bool StartClock::enabled() {
    const char* value = std::getenv("PLAYER_START_CLOCK");
    return value && *value;
}

double StartClock::millisecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat: the start time in clock ticks after boot. The command name
    // (field 2) may hold spaces and parentheses, so fields are counted after its closing one.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    // The first field after the parenthesis is field 3, so the last of the 20 reads leaves field
    // 22 in `field`.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return -1;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    // At 100 ticks per second, a start tick of 12345 is 123.45 s after boot; with the clock at
    // 123.95 s the result is 500 ms.
    const double started = std::strtod(field.c_str(), nullptr) / double(ticksPerSecond);
    return (double(now.tv_sec) + now.tv_nsec / 1e9 - started) * 1000.0;
}

// Called on every stage paint; the static flag lets only the first one report.
void StartClock::firstFramePresented() {
    static bool reported = false;
    if (reported || !enabled()) return;
    reported = true;
    mark("first frame");
}

// If the start time cannot be read, the line is still printed, with -1.0 ms.
void StartClock::mark(const char* what) {
    if (!enabled()) return;
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    std::fprintf(stderr, "start clock: %s %.1f ms after process start (wall clock %lld.%09ld s)\n", what,
                 millisecondsSinceProcessStart(), static_cast<long long>(wall.tv_sec), wall.tv_nsec);
    std::fflush(stderr);
}

}  // namespace rt
