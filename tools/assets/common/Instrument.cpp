/*
 * Computes one mono note sample by sample, blending oscillator and noise and scaling the result by
 * envelope, volume and velocity.
 */
#include "common/Instrument.h"

#include <cmath>

namespace assets {

SampleBuffer Instrument::play(double frequency, double held, float velocity) const {
    SampleBuffer out = SampleBuffer::ofSeconds(1, envelope.length(held));
    // The seed depends only on the frequency, so a repeated note gets identical noise; 440 Hz
    // gives seed 440017.
    Noise noiseSource(std::uint32_t(frequency * 1000.0) + 17u);
    double phase = 0.0;
    for (std::size_t f = 0; f < out.frames(); ++f) {
        const double t = double(f) / SampleBuffer::kSampleRate;
        double semis = slide * t;
        if (vibratoHz > 0.0) semis += vibratoSemitones * std::sin(2.0 * M_PI * vibratoHz * t);
        // Adding up the phase keeps the wave continuous while slide and vibrato change the pitch.
        // Twelve semitones double the step.
        phase += frequency * std::pow(2.0, semis / 12.0) / SampleBuffer::kSampleRate;
        const float tone = Oscillator::sample(wave, phase);
        const float value = noise > 0.f ? tone * (1.f - noise) + noiseSource.next() * noise : tone;
        out.at(f, 0) = value * envelope.level(t, held) * volume * velocity;
    }
    return out;
}

}  // namespace assets
