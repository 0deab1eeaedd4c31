#pragma once
#include <string>
#include <vector>

#include "common/Instrument.h"
#include "common/SampleBuffer.h"

namespace assets {

// Places notes on a beat grid and renders them. Times are in beats at a fixed tempo.
class Sequencer {
public:
    explicit Sequencer(double beatsPerMinute);

    double beatSeconds() const { return 60.0 / bpm_; }

    // One note of MIDI pitch `midi` (60 = middle C, 69 = A 440 Hz).
    void note(const Instrument& instrument, double beat, double beats, double midi,
              float velocity = 1.f, float pan = 0.f);

    // A melody written as white-space separated steps, each `beatsPerStep` long: a note name
    // with octave ("C4", "F#3", "Bb5"), "." for a rest, or "-" to hold the previous note one more
    // step. Throws std::invalid_argument on a step it cannot read. Returns the beat after the last step.
    double melody(const Instrument& instrument, double startBeat, double beatsPerStep,
                  const std::string& steps, float velocity = 1.f, float pan = 0.f);

    // Renders every note into a buffer of exactly `seconds`. With `loop`, sound that rings past
    // the end (releases, echoes) wraps to the start, so the buffer repeats without a seam.
    SampleBuffer render(int channels, double seconds, bool loop) const;

    static double midiToHz(double midi);
    // MIDI number of a note name such as "C4", "F#3" or "Bb5"; throws std::invalid_argument.
    static int noteNumber(const std::string& name);

private:
    struct Event {
        const Instrument* instrument;
        double beat, beats, midi;
        float velocity, pan;
    };
    double bpm_;
    std::vector<Event> events_;
};

}  // namespace assets
