#pragma once
#include <cstdint>

namespace assets {

// White noise in [-1, 1] from a fixed seed, so that every build makes the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u);
    float next();

private:
    std::uint32_t state_;
};

}  // namespace assets
