#pragma once
namespace assets {

enum class Wave { Sine, Square, Pulse25, Triangle, Saw };

// Band-unlimited basic waveforms; crude on purpose, they are the sound of the games.
class Oscillator {
public:
    // The wave's value in [-1, 1] at `phase`, counted in cycles (only the fractional part matters).
    static float sample(Wave wave, double phase);
};

}  // namespace assets
