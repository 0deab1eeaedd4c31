/*
 * Synthesises the game's sounds from oscillators, filtered noise and sequenced notes, without
 * recorded samples. Effects are computed sample by sample in lambdas, music is placed on a
 * Sequencer, and several sounds mix both into one buffer; each then passes through finish for its
 * level and edge fades. The lambdas keep phases, filters and noise generators between calls, so
 * they rely on SampleBuffer::generate calling them once per frame in order. Noise seeds are set in
 * the code, and all() pairs every sound with its asset name.
 */
#include "CorvalisSounds.h"

#include <cmath>
#include <numbers>

#include "common/Instrument.h"
#include "common/Noise.h"
#include "common/Oscillator.h"
#include "common/Sequencer.h"

namespace corvalis_assets {
namespace {

using assets::Envelope;
using assets::Instrument;
using assets::Noise;
using assets::SampleBuffer;
using assets::Sequencer;
using assets::Wave;

constexpr double kRate = SampleBuffer::kSampleRate;
constexpr double kTau = 2 * std::numbers::pi;

// One-pole low-pass filter: smooths a signal above `cutoff` Hz.
class LowPass {
public:
    // k_ is the share of the remaining distance covered per sample: a cutoff of 900 Hz gives about
    // 0.12, 6000 Hz about 0.57, so a higher cutoff follows the input faster.
    explicit LowPass(double cutoff) : k_(1.0 - std::exp(-kTau * cutoff / kRate)) {}
    // The output is also the filter's memory, so each signal needs its own LowPass.
    float operator()(float x) { return y_ += float(k_ * (x - y_)); }

private:
    double k_;
    float y_ = 0.f;
};

// Band-pass biquad around `centre` Hz with quality `q`.
class BandPass {
public:
    BandPass(double centre, double q) { tune(centre, q); }
    // Changes only the coefficients and keeps the past samples, which lets speech() retune on
    // every sample without restarting the filter. Gain at the centre is 1, whatever the q.
    void tune(double centre, double q) {
        const double w = kTau * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0_ = alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const double y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older values must be shifted first, or x1_ and y1_ would be lost before x2_ and y2_
        // take them.
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return float(y);
    }

private:
    double b0_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A mono copy spread to two channels with a little delay on the right, for width.
SampleBuffer widen(const SampleBuffer& mono, double delaySeconds = 0.011) {
    SampleBuffer out(2, mono.frames());
    // The default 0.011 s is 485 frames. The right channel is silent for that long and loses as
    // much at its end, since the length stays that of the mono buffer.
    const std::size_t delay = std::size_t(delaySeconds * kRate);
    for (std::size_t f = 0; f < mono.frames(); ++f) {
        out.at(f, 0) = mono.at(f, 0);
        out.at(f, 1) = f >= delay ? mono.at(f - delay, 0) : 0.f;
    }
    return out;
}

// A percussive tick: a falling tone with a noise edge, `decay` seconds long.
SampleBuffer tick(double seconds, double from, double to, double decay, std::uint32_t seed) {
    Noise noise(seed);
    double phase = 0;
    return SampleBuffer::generate(1, seconds, [&](double t) {
        // Phase counts cycles and is summed from the current frequency, which keeps the wave
        // continuous while the pitch glides. After `decay` the pitch stays at `to`; with `to`
        // above `from`, as in buttonUp, it rises.
        phase += (from + (to - from) * std::min(1.0, t / decay)) / kRate;
        // At t = decay the envelope is down to exp(-5), under 1 percent.
        const double env = std::exp(-t / decay * 5);
        return float(env * (0.7 * std::sin(kTau * phase) + 0.3 * noise.next() * std::exp(-t / 0.004)));
    });
}

// A footstep or drum hit of filtered noise at the start of a buffer of `seconds`.
SampleBuffer thump(double seconds, double cutoff, double decay, double bodyHz, std::uint32_t seed) {
    Noise noise(seed);
    LowPass lp(cutoff);
    double phase = 0;
    return SampleBuffer::generate(1, seconds, [&](double t) {
        // The body tone drops to half its pitch over `decay`: 90 Hz ends at 45 Hz.
        phase += bodyHz * (1.0 - 0.5 * std::min(1.0, t / decay)) / kRate;
        const double env = std::exp(-t / decay * 4);
        return float(env * (0.6 * lp(noise.next()) * 3 + 0.5 * std::sin(kTau * phase)));
    });
}

// The level is set before the fade, so a peak lying within the faded edges ends up below `level`.
SampleBuffer finish(SampleBuffer b, float level = 0.8f, double fade = 0.01) {
    b.normalize(level);
    b.fadeEdges(fade);
    return b;
}

}  // namespace

SampleBuffer CorvalisSounds::buttonDown() {
    SampleBuffer b = SampleBuffer::ofSeconds(1, 0.10);
    b.mix(tick(0.10, 1400, 700, 0.035, 3), 0);
    return widen(finish(b, 0.7f, 0.002));
}

SampleBuffer CorvalisSounds::buttonUp() {
    SampleBuffer b = SampleBuffer::ofSeconds(1, 0.10);
    b.mix(tick(0.10, 1800, 2400, 0.03, 5), 0);
    return widen(finish(b, 0.6f, 0.002));
}

SampleBuffer CorvalisSounds::click() {
    SampleBuffer b = SampleBuffer::ofSeconds(1, 0.16);
    b.mix(tick(0.08, 2200, 1900, 0.02, 7), 0);
    // The second, lower tick starts at 0.065 s and lasts 0.09 s, so it ends at 0.155 s, just
    // inside the 0.16 s buffer.
    b.mix(tick(0.09, 1500, 1300, 0.025, 8), std::size_t(0.065 * kRate), 0.8f);
    return finish(b, 0.7f, 0.002);
}

SampleBuffer CorvalisSounds::gunshot() {
    Noise noise(41);
    LowPass crack(6000), body(900), tail(300);
    SampleBuffer b = SampleBuffer::generate(1, 1.28, [&](double t) {
        // One noise value feeds all three filters, so crack, body and tail are bands of the same
        // burst; they fade with time constants of 12, 90 and 450 ms.
        const float n = noise.next();
        const double bang = std::exp(-t / 0.012) * crack(n);
        const double blast = std::exp(-t / 0.09) * body(n) * 3.5;
        const double rumble = std::exp(-t / 0.45) * tail(n) * 6 + std::exp(-t / 0.3) * 0.4 * std::sin(kTau * 55 * t);
        return float(bang + blast + rumble);
    });
    // Two echoes off distant walls.
    SampleBuffer echoes = b;
    // Mixed from the copy: adding b to itself would read frames already changed, and the echo
    // would feed back. What runs past 1.28 s is dropped.
    b.mix(echoes, std::size_t(0.13 * kRate), 0.35f);
    b.mix(echoes, std::size_t(0.31 * kRate), 0.18f);
    return finish(b, 0.95f, 0.003);
}

SampleBuffer CorvalisSounds::intro() {
    // An alarm-like minor figure over a low pulse, ending on an unresolved chord: "ALERT!".
    Sequencer s(132);
    Instrument lead{Wave::Square, Envelope{0.005, 0.1, 0.6, 0.12}, 0.22f};
    Instrument bass{Wave::Triangle, Envelope{0.01, 0.2, 0.8, 0.2}, 0.4f};
    Instrument pad{Wave::Saw, Envelope{0.3, 0.5, 0.6, 0.6}, 0.08f};
    Instrument snare{Wave::Square, Envelope{0.001, 0.08, 0.0, 0.05}, 0.25f, 0.9f};
    // Sixteen half-beat steps make 8 beats, about 3.64 s at 132 beats a minute, which leaves some
    // 0.15 s of the 3.79 s for the sound to ring out.
    s.melody(lead, 0, 0.5, "A4 C5 E5 A5 G#5 - E5 - F5 E5 D5 C5 B4 - - -", 1.f, -0.3f);
    s.melody(bass, 0, 1, "A2 A2 A2 A2 F2 F2 E2 -");
    s.note(pad, 4, 4.2, 57);
    s.note(pad, 4, 4.2, 60);
    s.note(pad, 4, 4.2, 64, 1.f, 0.4f);
    for (double beat : {0.0, 1.0, 2.0, 3.0, 3.5, 4.0, 5.0, 6.0}) s.note(snare, beat, 0.1, 60, 0.8f, 0.2f);
    return finish(s.render(2, 3.79, false), 0.85f, 0.02);
}

SampleBuffer CorvalisSounds::victory() {
    // A bright major fanfare.
    Sequencer s(150);
    Instrument brass{Wave::Pulse25, Envelope{0.01, 0.1, 0.7, 0.15}, 0.22f};
    Instrument horn{Wave::Triangle, Envelope{0.02, 0.1, 0.8, 0.2}, 0.3f};
    s.melody(brass, 0, 0.5, "C5 C5 C5 E5 G5 - E5 G5 C6 - - -", 1.f, -0.2f);
    s.melody(horn, 0, 1, "C4 E4 G3 C4 - -", 1.f, 0.2f);
    s.note(horn, 3, 2, 64, 0.7f, 0.3f);
    s.note(horn, 3, 2, 67, 0.7f, -0.3f);
    // The melodies span 6 beats, 2.4 s at this tempo, so the held last notes are cut at 2.06 s and
    // the 20 ms fade smooths the cut.
    return finish(s.render(2, 2.06, false), 0.85f, 0.02);
}

SampleBuffer CorvalisSounds::failure() {
    // A slow falling lament in D minor, ending on a low held chord.
    Sequencer s(84);
    Instrument lead{Wave::Triangle, Envelope{0.03, 0.3, 0.6, 0.4}, 0.35f, 0.f, 0.0, 5.0, 0.15};
    Instrument organ{Wave::Saw, Envelope{0.4, 0.5, 0.7, 0.8}, 0.07f};
    s.melody(lead, 0, 1, "A4 G4 F4 E4 D4 C#4 D4 - -", 1.f, -0.2f);
    // The three chords are D minor, B flat major and A major, the last being the dominant of D
    // minor. It starts at beat 6, together with the lead's held D4.
    for (int midi : {50, 53, 57}) s.note(organ, 0, 3.5, midi, 1.f, 0.3f);
    for (int midi : {46, 50, 53}) s.note(organ, 3.5, 2.5, midi, 1.f, 0.3f);
    for (int midi : {45, 49, 52}) s.note(organ, 6, 1.6, midi, 1.f, 0.3f);
    return finish(s.render(2, 5.59, false), 0.8f, 0.05);
}

SampleBuffer CorvalisSounds::walking() {
    const double length = 9.82;
    SampleBuffer b = SampleBuffer::ofSeconds(1, length);
    // Street ambience: a distant low roar of traffic, slowly swelling.
    Noise noise(101);
    LowPass roar(180), hiss(2500);
    // The swell runs between 0.4 and 1.0 of full strength with a period of 7 s.
    b.mix(SampleBuffer::generate(1, length, [&](double t) {
        const float n = noise.next();
        return float((roar(n) * 0.6 + hiss(n) * 0.02) * (0.7 + 0.3 * std::sin(kTau * t / 7)));
    }), 0);
    // Footsteps of several walkers, each at his own pace.
    const double paces[] = {0.52, 0.61, 0.47};
    // The walkers start at 0.05, 0.22 and 0.39 s. Stopping 0.2 s before the end leaves room for a
    // whole 0.18 s step, and the seed taken from the time varies the noise from step to step. The
    // first walker is the loudest, as if nearest.
    for (int w = 0; w < 3; ++w)
        for (double t = 0.05 + w * 0.17; t < length - 0.2; t += paces[w])
            b.mix(thump(0.18, 1400 + w * 300, 0.05, 90 + w * 15, std::uint32_t(t * 1000) + w), std::size_t(t * kRate),
                  w == 0 ? 0.45f : 0.28f);
    // A bicycle bell and a far car horn.
    Instrument bell{Wave::Sine, Envelope{0.002, 0.4, 0.0, 0.1}, 0.15f};
    Instrument horn{Wave::Square, Envelope{0.02, 0.05, 0.8, 0.1}, 0.05f};
    // At 60 beats a minute a beat is one second, so the note times below are seconds.
    Sequencer s(60);
    s.note(bell, 2.3, 0.5, 93);
    s.note(bell, 2.45, 0.5, 93);
    s.note(horn, 6.1, 0.35, 55);
    s.note(horn, 6.1, 0.35, 59);
    b.mix(s.render(1, length, false), 0);
    return finish(b, 0.75f, 0.05);
}

SampleBuffer CorvalisSounds::movie() {
    const double length = 10.08;
    Noise noise(202);
    LowPass whirr(900);
    SampleBuffer b = SampleBuffer::generate(1, length, [&](double t) {
        // Projector: mains hum with harmonics and the shutter's clatter at 24 frames a second.
        const double hum = 0.25 * std::sin(kTau * 50 * t) + 0.12 * std::sin(kTau * 100 * t) + 0.05 * std::sin(kTau * 150 * t);
        // fmod gives the time since the last shutter opening. With a 6 ms time constant each
        // clatter has fallen to about 0.1 percent when the next one comes, 41.7 ms later.
        const double shutter = std::exp(-std::fmod(t, 1.0 / 24) / 0.006) * whirr(noise.next()) * 2.5;
        return float(0.5 * hum + 0.6 * shutter);
    });
    // Dramatic chords from the screen: slow swells of low strings and a timpani roll.
    Sequencer s(60);
    Instrument strings{Wave::Saw, Envelope{0.8, 0.5, 0.8, 1.0}, 0.06f, 0.f, 0.0, 5.5, 0.12};
    Instrument timpani{Wave::Sine, Envelope{0.002, 0.6, 0.0, 0.2}, 0.5f, 0.1f};
    const int chords[4][3] = {{45, 52, 60}, {46, 53, 62}, {43, 50, 58}, {44, 51, 59}};
    // Chords start every 2.5 s and are held for 2.2 s; the first four timpani strokes below fall
    // on the same starts, so the two must be changed together.
    for (int i = 0; i < 4; ++i)
        for (int midi : chords[i]) s.note(strings, i * 2.5, 2.2, midi);
    for (double beat : {0.0, 2.5, 5.0, 7.5, 8.5, 8.75, 9.0}) s.note(timpani, beat, 0.3, 38);
    b.mix(s.render(1, length, false), 0, 1.3f);
    return finish(b, 0.8f, 0.05);
}

SampleBuffer CorvalisSounds::bus() {
    const double length = 10.08;
    Noise noise(303);
    LowPass rumble(140), rattle(1800);
    double phase = 0;
    return finish(SampleBuffer::generate(1, length, [&](double t) {
        // Diesel engine: a pulsing low saw whose speed rises through two gears.
        const double gear = std::fmod(t, 5.04) / 5.04;
        // Used as cycles per second: each gear climbs from about 32 to 54 Hz, with a slow wobble
        // of 2 Hz either way.
        const double rpm = 32 + 22 * gear + 2 * std::sin(kTau * 0.7 * t);
        phase += rpm / kRate;
        // The sine runs at half the engine's frequency, so successive saw cycles differ in
        // loudness, which gives the uneven throb.
        const double engine = assets::Oscillator::sample(Wave::Saw, phase) * (0.6 + 0.4 * std::sin(kTau * phase * 0.5));
        const float n = noise.next();
        const double road = rumble(n) * 3.0;
        // Windows rattling over the bumps.
        const double bumps = rattle(n) * 0.25 * std::pow(std::max(0.0, std::sin(kTau * 1.3 * t)), 8);
        return float(0.5 * engine + road + bumps);
    }), 0.8f, 0.05);
}

SampleBuffer CorvalisSounds::speech() {
    const double length = 10.08;
    Noise noise(404);
    // Crowd murmur: band-passed noise in the voice range, swelling with many syllables.
    BandPass murmurA(450, 1.2), murmurB(1100, 1.5);
    // PA voice: a buzz at a speaking pitch through moving vowel formants, in phrases, with echo.
    BandPass formant1(600, 4), formant2(1400, 6);
    double phase = 0;
    SampleBuffer b = SampleBuffer::generate(1, length, [&](double t) {
        const float n = noise.next();
        const double crowd = (murmurA(n) * (0.6 + 0.4 * std::sin(kTau * 3.1 * t)) +
                              murmurB(n) * (0.5 + 0.5 * std::sin(kTau * 4.7 * t + 1))) * 0.5;
        const double pitch = 115 + 18 * std::sin(kTau * 0.4 * t) + 6 * std::sin(kTau * 2.3 * t);
        phase += pitch / kRate;
        const double vowel = 0.5 + 0.5 * std::sin(kTau * 3.3 * t);
        // The two formants move in opposite directions: at vowel 0 they lie at 450 and 2000 Hz, at
        // vowel 1 at 850 and 1100 Hz. This replaces the constructor's tuning from the first sample
        // on.
        formant1.tune(450 + 400 * vowel, 4);
        formant2.tune(1100 + 900 * (1 - vowel), 6);
        const float buzz = assets::Oscillator::sample(Wave::Saw, phase);
        // Each phrase lasts 1.9 s, followed by a 0.6 s pause. The gate acts after the filters,
        // which keep running through the pause.
        const double phrase = std::fmod(t, 2.5) < 1.9 ? 1.0 : 0.0;
        const double syllables = 0.55 + 0.45 * std::sin(kTau * 4.2 * t);
        const double voice = (formant1(buzz) + 0.6 * formant2(buzz)) * phrase * syllables;
        return float(crowd + 1.6 * voice);
    });
    // The copy is taken before any echo is added, so both echoes repeat the dry sound and not each
    // other.
    SampleBuffer hall = b;
    b.mix(hall, std::size_t(0.18 * kRate), 0.3f);
    b.mix(hall, std::size_t(0.37 * kRate), 0.15f);
    return finish(b, 0.75f, 0.05);
}

SampleBuffer CorvalisSounds::running() {
    const double length = 10.08;
    SampleBuffer b = SampleBuffer::ofSeconds(1, length);
    // Fast drums at 168 beats a minute: kick on the beat, snare off it, hats in eighths.
    Sequencer s(168);
    Instrument kick{Wave::Sine, Envelope{0.001, 0.15, 0.0, 0.05}, 0.9f, 0.f, -40.0};
    Instrument snare{Wave::Triangle, Envelope{0.001, 0.1, 0.0, 0.05}, 0.5f, 0.85f};
    Instrument hat{Wave::Square, Envelope{0.001, 0.03, 0.0, 0.02}, 0.12f, 1.0f};
    Instrument alarm{Wave::Square, Envelope{0.01, 0.05, 0.8, 0.05}, 0.1f, 0.f, 0.0, 6.0, 0.6};
    // At 168 beats a minute a beat is about 0.357 s, so 10.08 s holds 28.2 beats, cut to 28 whole
    // ones.
    const int beats = int(length / s.beatSeconds());
    for (int i = 0; i < beats; ++i) {
        s.note(kick, i, 0.2, 40);
        if (i % 2) s.note(snare, i, 0.15, 52);
        s.note(hat, i, 0.05, 90);
        s.note(hat, i + 0.5, 0.05, 90, 0.7f);
    }
    // The alarm alternates between E5 and C5 every two beats; with 28 beats the last note ends at
    // beat 27.8, within the buffer.
    for (int i = 0; i < beats; i += 4) {
        s.note(alarm, i, 1.8, 76);
        s.note(alarm, i + 2, 1.8, 72);
    }
    b.mix(s.render(1, length, false), 0);
    // Panic: screams sliding down and a rushing crowd.
    Noise noise(505);
    BandPass rush(800, 0.8);
    double phase = 0;
    b.mix(SampleBuffer::generate(1, length, [&](double t) {
        // A scream starts every 1.7 s; the comparison counts as 1 or 0 and silences it after 0.9
        // s.
        const double local = std::fmod(t, 1.7), scream = std::exp(-local / 0.5) * (local < 0.9);
        // The pitch slides from 1100 to 650 Hz over the audible part, with a vibrato of 40 Hz
        // either way.
        phase += (1100 - 500 * local + 40 * std::sin(kTau * 7 * t)) / kRate;
        return float(0.12 * scream * assets::Oscillator::sample(Wave::Triangle, phase) + 0.5 * rush(noise.next()));
    }), 0);
    return finish(b, 0.85f, 0.05);
}

// Every call synthesises all the sounds again, so callers should keep the result. The names are
// plain strings, separate from the method names: walking() becomes "Assets_walkingMusic".
std::vector<std::pair<std::string, SampleBuffer>> CorvalisSounds::all() {
    return {
        {"Assets_buttonDownSound", buttonDown()}, {"Assets_buttonUpSound", buttonUp()},
        {"Assets_clickSound", click()},           {"Assets_gunshotSound", gunshot()},
        {"Assets_introSound", intro()},           {"Assets_victorySound", victory()},
        {"Assets_failureSound", failure()},       {"Assets_walkingMusic", walking()},
        {"Assets_movieMusic", movie()},           {"Assets_busMusic", bus()},
        {"Assets_speechMusic", speech()},         {"Assets_runningMusic", running()},
    };
}

}  // namespace corvalis_assets
