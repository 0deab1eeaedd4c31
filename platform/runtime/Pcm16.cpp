/*
 * Converts float samples to signed sixteen-bit ones by clipping, scaling by 32767 and rounding.
 */
#include "Pcm16.h"

#include <cmath>

namespace rt {

std::int16_t Pcm16::fromFloat(float sample) {
    // NaN fails both comparisons below and has no defined integer result, so it becomes silence.
    if (std::isnan(sample)) return 0;
    if (sample <= -1.0f) return -32767;
    if (sample >= 1.0f) return 32767;
    return std::int16_t(std::lrint(sample * 32767.0f));
}

void Pcm16::fromFloat(const float* in, std::int16_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = fromFloat(in[i]);
}

}  // namespace rt
