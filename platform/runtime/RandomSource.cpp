/*
 * Puts a queue of forced values in front of a 64-bit Mersenne Twister. Forced draws leave the
 * engine untouched, so its sequence resumes where it stood.
 */
#include "RandomSource.h"

#include <chrono>

namespace rt {

RandomSource::RandomSource()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              std::random_device{}()) {}

double RandomSource::next() {
    // Forced values count as draws too.
    ++draws_;
    if (!forced_.empty()) {
        const double value = forced_.front();
        forced_.pop_front();
        return value;
    }
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

void RandomSource::seed(std::uint64_t value) {
    engine_.seed(value);
    draws_ = 0;
    forced_.clear();
}

// Appended, so values still queued from an earlier call come out first.
void RandomSource::force(const std::vector<double>& values) { forced_.insert(forced_.end(), values.begin(), values.end()); }

}  // namespace rt
