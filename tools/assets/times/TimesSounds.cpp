#include "TimesSounds.h"

#include <cmath>

#include "common/Instrument.h"
#include "common/Noise.h"
#include "common/Oscillator.h"
#include "common/Sequencer.h"

namespace timesassets {

using assets::Envelope;
using assets::Instrument;
using assets::Noise;
using assets::SampleBuffer;
using assets::Sequencer;
using assets::Wave;

namespace {
constexpr double kMainSeconds = 12.88, kNightSeconds = 8.78;

double sine(double hz, double t) { return std::sin(2.0 * M_PI * hz * t); }

// A short effect: fn(t) with noise source, then levelled and faded at the edges against clicks.
SampleBuffer effect(int channels, double seconds, float peak, const std::function<float(double, Noise&)>& fn) {
    Noise noise(0x5EEDu);
    SampleBuffer out = SampleBuffer::generate(channels, seconds, [&](double t) { return fn(t, noise); });
    out.normalize(peak);
    out.fadeEdges(0.003);
    return out;
}

// A struck bell: a few inharmonic partials dying away.
float bell(double hz, double t, double decay) {
    if (t < 0) return 0.f;
    const double e = std::exp(-t / decay) * std::min(1.0, t / 0.002);
    return float(e * (sine(hz, t) + 0.5 * sine(hz * 2.76, t) * std::exp(-t / (decay * 0.4)) + 0.25 * sine(hz * 5.4, t) * std::exp(-t / (decay * 0.2))));
}

// A drum hit: a falling sine with a touch of noise.
Instrument kick() {
    Instrument i;
    i.wave = Wave::Sine;
    i.envelope = {0.001, 0.12, 0.0, 0.02};
    i.slide = -30;
    i.volume = 0.5f;
    return i;
}
Instrument snare() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.noise = 0.8f;
    i.envelope = {0.001, 0.09, 0.0, 0.02};
    i.volume = 0.22f;
    return i;
}
}  // namespace

SampleBuffer TimesSounds::mainMusic() {
    // 8 bars of 4 beats fill the loop exactly: 32 beats in 12.88 s.
    Sequencer seq(32 * 60.0 / kMainSeconds);
    Instrument lead;
    lead.wave = Wave::Pulse25;
    lead.envelope = {0.01, 0.1, 0.6, 0.12};
    lead.volume = 0.22f;
    lead.vibratoHz = 5.5;
    lead.vibratoSemitones = 0.08;
    Instrument horn = lead;
    horn.wave = Wave::Square;
    horn.volume = 0.09f;
    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.005, 0.15, 0.5, 0.08};
    bass.volume = 0.45f;

    seq.melody(lead, 0, 1,
               "D4 - A4 - F4 G4 A4 - Bb4 A4 G4 F4 E4 - - . "
               "C4 - G4 - E4 F4 G4 - A4 G4 F4 E4 D4 - - .",
               1.f, -0.2f);
    seq.melody(horn, 0, 1,
               "A3 - D4 - D4 E4 F4 - G4 F4 E4 D4 C#4 - - . "
               "G3 - E4 - C4 D4 E4 - F4 E4 D4 C#4 A3 - - .",
               1.f, 0.3f);
    seq.melody(bass, 0, 1,
               "D3 A2 D3 A2 D3 A2 D3 A2 G2 D3 G2 D3 A2 E3 A2 E3 "
               "C3 G2 C3 G2 C3 G2 C3 G2 A2 E3 A2 C#3 D3 A2 D3 A2");
    const Instrument kickDrum = kick(), snareDrum = snare();
    for (int beat = 0; beat < 32; ++beat) {
        if (beat % 2 == 0) seq.note(kickDrum, beat, 0.2, 45);
        else seq.note(snareDrum, beat, 0.15, 60, 1.f, 0.1f);
        if (beat % 4 == 3) seq.note(snareDrum, beat + 0.5, 0.1, 60, 0.6f, 0.1f);  // the march's drag
    }
    SampleBuffer out = seq.render(2, kMainSeconds, true);
    out.normalize(0.8f);
    return out;
}

SampleBuffer TimesSounds::nightMusic() {
    // 4 bars of 4 beats fill the loop exactly: 16 beats in 8.78 s.
    Sequencer seq(16 * 60.0 / kNightSeconds);
    Instrument flute;
    flute.wave = Wave::Triangle;
    flute.envelope = {0.03, 0.2, 0.7, 0.35};
    flute.volume = 0.35f;
    flute.vibratoHz = 4.5;
    flute.vibratoSemitones = 0.1;
    Instrument pluck;
    pluck.wave = Wave::Square;
    pluck.envelope = {0.002, 0.25, 0.0, 0.1};
    pluck.volume = 0.08f;
    Instrument press;  // the presses turning over in the distance
    press.wave = Wave::Sine;
    press.noise = 0.9f;
    press.envelope = {0.002, 0.04, 0.0, 0.01};
    press.volume = 0.1f;

    seq.melody(flute, 0, 0.5,
               "A4 - C5 - A4 - G4 - F4 - - - C4 - F4 - G4 - A4 - G4 - E4 - "
               "F4 - A4 - G4 - F4 - D4 - - - E4 - G4 - F4 - - - - - . .",
               1.f, 0.15f);
    seq.melody(pluck, 0, 0.5,
               "F3 A3 C4 A3 F3 A3 C4 A3 Bb2 D3 F3 D3 C3 E3 G3 E3 "
               "D3 F3 A3 F3 Bb2 D3 F3 D3 C3 E3 G3 E3 F3 A3 C4 A3",
               1.f, -0.25f);
    for (int step = 0; step < 32; ++step) seq.note(press, step * 0.5, 0.05, 40, step % 2 ? 0.5f : 1.f, 0.4f);
    SampleBuffer out = seq.render(2, kNightSeconds, true);
    out.normalize(0.75f);
    return out;
}

std::map<std::string, SampleBuffer> TimesSounds::all() {
    std::map<std::string, SampleBuffer> s;
    s.emplace("Assets_mainMusic", mainMusic());
    s.emplace("Assets_nightMusic", nightMusic());
    // Near silence: a faint hiss far below hearing, so the work day plays "music" without any.
    {
        Noise hiss(7);
        SampleBuffer quiet = SampleBuffer::generate(1, 1.07, [&](double) { return hiss.next() * 0.0004f; });
        s.emplace("Assets_nullSound", quiet);
    }
    // Taking an article: a quick rising swish of paper.
    s.emplace("Assets_dragSound", effect(2, 0.13, 0.7f, [](double t, Noise& n) {
        const double e = std::sin(M_PI * t / 0.13);
        return float(e * (0.6 * n.next() * (t / 0.13) + 0.5 * sine(300 + 5000 * t, t)));
    }));
    // Putting it down: a soft thump on the desk with a paper slap.
    s.emplace("Assets_dropSound", effect(2, 0.21, 0.8f, [](double t, Noise& n) {
        const double thump = std::exp(-t / 0.05) * std::sin(2 * M_PI * (140 * t - 150 * t * t));
        const double slap = std::exp(-t / 0.012) * n.next();
        return float(thump + 0.5 * slap);
    }));
    // A story on the wire: three teleprinter clicks and a small bell.
    s.emplace("Assets_feedSound", effect(2, 0.57, 0.7f, [](double t, Noise& n) {
        double v = 0;
        for (double at : {0.0, 0.05, 0.10}) {
            const double dt = t - at;
            if (dt >= 0 && dt < 0.02) v += std::exp(-dt / 0.004) * n.next();
        }
        return float(0.6 * v + 0.5 * bell(1318.5, t - 0.16, 0.12));
    }));
    // A quarter of the day left: an alarm bell rattling between two pitches.
    s.emplace("Assets_alarmSound", effect(2, 0.42, 0.7f, [](double t, Noise&) {
        const double hz = std::fmod(t, 0.05) < 0.025 ? 1046.5 : 1318.5;
        const double tremolo = 0.6 + 0.4 * sine(30, t);
        return float(tremolo * std::min(1.0, (0.42 - t) / 0.08) * assets::Oscillator::sample(Wave::Square, hz * t));
    }));
    // The day is over: three falling chimes and a gong.
    s.emplace("Assets_dayOverSound", effect(2, 2.17, 0.8f, [](double t, Noise&) {
        const double tail = std::min(1.0, (2.17 - t) / 0.3);
        return float(tail * (bell(784, t, 0.3) + bell(659.3, t - 0.3, 0.3) + bell(523.3, t - 0.6, 0.35) +
                             1.2 * bell(130.8, t - 0.95, 0.6)));
    }));
    // Button press and release: a low and a higher click.
    for (const auto& [name, hz] : {std::pair{"Assets_buttonDownSound", 700.0}, std::pair{"Assets_buttonUpSound", 1050.0}}) {
        const double pitch = hz;
        s.emplace(name, effect(2, 0.10, 0.6f, [pitch](double t, Noise& n) {
            return float(std::exp(-t / 0.015) * (sine(pitch, t) + 0.4 * n.next()) + 0.3 * std::exp(-t / 0.03) * sine(pitch / 2, t));
        }));
    }
    return s;
}

}  // namespace timesassets
