#pragma once
#include <cstdint>
#include <vector>

namespace rt {

// Uniform random numbers in [0, 1) from the random source of the current runtime context
// (RandomSource). Unseeded (seeded from the clock and the process) in the product; tests seed it
// to make a run repeatable.
class Random {
public:
    static double next();
    static void seed(std::uint64_t value);
    // Number of values drawn since the context began or the last seed(); lets tests count draws.
    static std::uint64_t drawCount();
    // Test seam: the next draws return these values, in order, before the generator resumes.
    // Each value must lie in [0, 1). seed() drops any values still queued.
    static void force(const std::vector<double>& values);
};

}  // namespace rt
