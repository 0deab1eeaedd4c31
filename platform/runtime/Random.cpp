#include "Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace rt {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 e(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()) ^ std::random_device{}());
    return e;
}

std::uint64_t& draws() {
    static std::uint64_t n = 0;
    return n;
}

std::deque<double>& forced() {
    static std::deque<double> values;
    return values;
}

}  // namespace

double Random::next() {
    ++draws();
    if (!forced().empty()) {
        const double value = forced().front();
        forced().pop_front();
        return value;
    }
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return static_cast<double>(engine()() >> 11) * (1.0 / 9007199254740992.0);
}

void Random::seed(std::uint64_t value) {
    engine().seed(value);
    draws() = 0;
    forced().clear();
}

void Random::force(const std::vector<double>& values) {
    forced().insert(forced().end(), values.begin(), values.end());
}

std::uint64_t Random::drawCount() { return draws(); }

}  // namespace rt
