#pragma once
#include <cstddef>
#include <cstdint>

namespace rt {

// The device sample format: signed 16-bit. Mixed float samples beyond [-1, 1] are clipped here,
// when converted, and nowhere earlier.
class Pcm16 {
public:
    static std::int16_t fromFloat(float sample);
    static void fromFloat(const float* in, std::int16_t* out, std::size_t count);
};

}  // namespace rt
