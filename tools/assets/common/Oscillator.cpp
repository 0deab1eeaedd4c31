/*
 * Evaluates one cycle of a basic waveform at the fractional part of the phase.
 */
#include "common/Oscillator.h"

#include <cmath>

namespace assets {

float Oscillator::sample(Wave wave, double phase) {
    // floor() also brings negative phases into range: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return float(std::sin(2.0 * M_PI * p));
    case Wave::Square: return p < 0.5 ? 1.f : -1.f;
    case Wave::Pulse25: return p < 0.25 ? 1.f : -1.f;
    // Rises from -1 at 0 to 1 at 0.5, then falls back.
    case Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw: return float(2.0 * p - 1.0);
    }
    return 0.f;
}

}  // namespace assets
