/*
 * Collects notes as events timed in beats and turns them into sound only in render, which plays
 * each event on its instrument and adds the result to one buffer. Events hold plain pointers to
 * the instruments, so these must outlive the last render call. Text melodies go through the same
 * note method as single notes.
 */
#include "common/Sequencer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assets {

Sequencer::Sequencer(double beatsPerMinute) : bpm_(beatsPerMinute) {
    // Written as a negation so that NaN is rejected too.
    if (!(beatsPerMinute > 0.0)) throw std::invalid_argument("tempo must be positive");
}

void Sequencer::note(const Instrument& instrument, double beat, double beats, double midi,
                     float velocity, float pan) {
    events_.push_back({&instrument, beat, beats, midi, velocity, pan});
}

double Sequencer::melody(const Instrument& instrument, double startBeat, double beatsPerStep,
                         const std::string& steps, float velocity, float pan) {
    std::istringstream in(steps);
    std::string step;
    double beat = startBeat;
    Event* last = nullptr;
    while (in >> step) {
        if (step == ".") {
            // A rest ends the note, so a "-" straight after "." throws.
            last = nullptr;
        } else if (step == "-") {
            if (!last) throw std::invalid_argument("'-' must follow a note");
            last->beats += beatsPerStep;
        } else {
            note(instrument, beat, beatsPerStep, noteNumber(step), velocity, pan);
            // Fetched anew after each note, because push_back may move the events and leave an
            // older pointer dangling.
            last = &events_.back();
        }
        beat += beatsPerStep;
    }
    return beat;
}

SampleBuffer Sequencer::render(int channels, double seconds, bool loop) const {
    SampleBuffer out = SampleBuffer::ofSeconds(channels, seconds);
    for (const Event& e : events_) {
        const SampleBuffer voice = e.instrument->play(midiToHz(e.midi), e.beats * beatSeconds(), e.velocity);
        const auto start = std::size_t(std::llround(e.beat * beatSeconds() * SampleBuffer::kSampleRate));
        // Only the voice's first channel is used; the event's pan places it.
        for (std::size_t f = 0; f < voice.frames(); ++f) out.add(start + f, voice.at(f, 0), e.pan, loop);
    }
    return out;
}

double Sequencer::midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int Sequencer::noteNumber(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note name: '" + name + "'");
    int n = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') { ++n; ++i; }
    else if (name[i] == 'b') { --n; ++i; }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9')
        throw std::invalid_argument("not a note name: '" + name + "'");
    // Octaves start at C and are a single digit: C4 is 12 * 5 + 0 = 60, Bb5 is 12 * 6 + 10 = 82.
    return 12 * (name[i] - '0' + 1) + n;
}

}  // namespace assets
