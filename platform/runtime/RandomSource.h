#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace rt {

// Uniform random numbers in [0, 1) for one running movie. Unseeded (seeded from the clock and the
// process) unless seed() is called; tests seed it to make a run repeatable.
class RandomSource {
public:
    RandomSource();

    double next();
    void seed(std::uint64_t value);
    // Number of values drawn since construction or the last seed(); lets tests count draws.
    std::uint64_t drawCount() const { return draws_; }
    // Test seam: the next draws return these values, in order, before the generator resumes.
    // Each value must lie in [0, 1). seed() drops any values still queued.
    void force(const std::vector<double>& values);

private:
    std::mt19937_64 engine_;
    std::uint64_t draws_ = 0;
    std::deque<double> forced_;
};

}  // namespace rt
