#include "common/Noise.h"

namespace assets {

Noise::Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}

float Noise::next() {
    // xorshift32: cheap and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.f - 1.f;
}

}  // namespace assets
