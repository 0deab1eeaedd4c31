#pragma once
#include "common/Envelope.h"
#include "common/Noise.h"
#include "common/Oscillator.h"
#include "common/SampleBuffer.h"

namespace assets {

// A simple voice: one oscillator (optionally mixed with noise) through an envelope, with an
// optional pitch slide and vibrato.
struct Instrument {
    Wave wave = Wave::Square;
    Envelope envelope;
    float volume = 0.25f;
    float noise = 0.f;            // 0 pure tone ... 1 pure noise (drums)
    double slide = 0.0;           // pitch change in semitones per second
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;

    // One mono note of `frequency` Hz held `held` seconds, release included, times `velocity`.
    SampleBuffer play(double frequency, double held, float velocity = 1.f) const;
};

}  // namespace assets
