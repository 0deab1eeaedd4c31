/*
 * Tests the sound tools from single samples up to whole files: mixing into buffers, sequencing
 * notes into a rendered buffer, and an MP3 encode and decode that must keep length and position.
 * MP3 is lossy, so the round trips compare frame counts and the place of a click, not sample
 * values. Times are turned into frames at 44100 per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "common/Mp3Decoder.h"
#include "common/Mp3Encoder.h"
#include "common/Sequencer.h"

using namespace assets;

namespace {
SampleBuffer tone(int channels, double seconds) {
    return SampleBuffer::generate(channels, seconds, [](double t) { return 0.5f * float(std::sin(2 * M_PI * 440 * t)); });
}
}  // namespace

// The encoder's delay and padding must not change a sound's length: lengths are part of the catalogue.
TEST(Mp3RoundTrip, DecodedLengthEqualsEncodedLength) {
    struct Case { int channels; double seconds; };
    // At 44100 Hz, 0.01 s is 441 frames, less than the 1152 samples of one MP3 frame, so the
    // padding has to be trimmed on decoding. The other lengths do not fill whole MP3 frames
    // either.
    for (const Case c : {Case{1, 1.07}, Case{2, 0.10}, Case{2, 0.13}, Case{2, 12.88}, Case{1, 0.01}}) {
        const SampleBuffer in = tone(c.channels, c.seconds);
        const SampleBuffer out = Mp3Decoder::decode(Mp3Encoder::encode(in));
        EXPECT_EQ(out.channels(), c.channels) << c.seconds;
        EXPECT_EQ(out.frames(), in.frames()) << c.channels << " channels, " << c.seconds << " s";
    }
}

TEST(Mp3RoundTrip, KeepsTheSignalInPlace) {
    // A click in the middle must come back at the same frame (no leftover encoder delay).
    SampleBuffer in = SampleBuffer::ofSeconds(1, 0.5);
    const std::size_t at = in.frames() / 2;
    for (std::size_t f = at; f < at + 400; ++f) in.at(f, 0) = 0.8f * float(std::sin(2 * M_PI * 1000.0 * double(f - at) / 44100));
    const SampleBuffer out = Mp3Decoder::decode(Mp3Encoder::encode(in));
    // The search takes the first sample of at least 0.2, which skips faint coding noise before the
    // click. The source sine gets there two frames after its start; a lost click would run the
    // search to the end and fail the check.
    std::size_t first = 0;
    while (first < out.frames() && std::fabs(out.at(first, 0)) < 0.2f) ++first;
    EXPECT_NEAR(double(first), double(at), 30.0);
}

TEST(Mp3RoundTrip, BrokenDataIsAnError) {
    EXPECT_THROW(Mp3Decoder::decode({1, 2, 3, 4, 5}), std::runtime_error);
    EXPECT_THROW(Mp3Decoder::decode({}), std::runtime_error);
}

TEST(Sequencer, ReadsNoteNames) {
    EXPECT_EQ(Sequencer::noteNumber("C4"), 60);
    EXPECT_EQ(Sequencer::noteNumber("A4"), 69);
    EXPECT_EQ(Sequencer::noteNumber("F#3"), 54);
    // Twelve per octave with C4 at 60: B flat is 10 above C, and C5 is 72, giving 82.
    EXPECT_EQ(Sequencer::noteNumber("Bb5"), 82);
    EXPECT_DOUBLE_EQ(Sequencer::midiToHz(69), 440.0);
    for (const char* bad : {"", "H4", "C", "C#", "C44", "c4"}) EXPECT_THROW(Sequencer::noteNumber(bad), std::invalid_argument) << bad;
}

TEST(Sequencer, MelodyStepsRestsAndHolds) {
    Instrument organ;
    // The last number is how long a note rings on after its end; at zero, the rest that follows
    // can be silent.
    organ.envelope = {0.001, 0.0, 1.0, 0.0};
    Sequencer seq(60.0);  // one beat per second
    // "-" holds the note before it and "." is a rest. Four steps of 0.25 beat come to 1.0.
    EXPECT_DOUBLE_EQ(seq.melody(organ, 0.0, 0.25, "C4 - . E4"), 1.0);
    // A hold at the start has no note to prolong.
    EXPECT_THROW(seq.melody(organ, 0.0, 0.25, "- C4"), std::invalid_argument);
    const SampleBuffer out = seq.render(1, 1.0, false);
    auto loudIn = [&](double from, double to) {
        float p = 0;
        // Peak level of the first channel between two times in seconds. The windows used below
        // keep 0.01 s clear of the step edges.
        for (auto f = std::size_t(from * 44100); f < std::size_t(to * 44100); ++f) p = std::max(p, std::fabs(out.at(f, 0)));
        return p;
    };
    EXPECT_GT(loudIn(0.3, 0.49), 0.1f);   // C4 held into the second step
    EXPECT_LT(loudIn(0.51, 0.74), 1e-6f); // the rest
    EXPECT_GT(loudIn(0.76, 0.99), 0.1f);  // E4
}

TEST(Sequencer, LoopWrapsTheTailToTheStart) {
    Instrument bell;
    bell.envelope = {0.001, 0.0, 1.0, 0.5};
    Sequencer seq(60.0);
    seq.note(bell, 0.9, 0.1, 69);  // rings 0.5 s past the end of a 1 s loop
    const SampleBuffer looped = seq.render(2, 1.0, true);
    const SampleBuffer cut = seq.render(2, 1.0, false);
    // Frame 4410 is 0.1 s into the loop and 0.2 s into the note, where 440 Hz has made 88 whole
    // cycles and a sine would be at zero; the sample ten frames later keeps the check from resting
    // on that one.
    EXPECT_GT(std::fabs(looped.at(4410, 0)) + std::fabs(looped.at(4420, 0)), 0.01f);
    EXPECT_EQ(cut.at(4410, 0), 0.f);
}

TEST(SampleBuffer, MixWrapsAndPansWithConstantLoudness) {
    SampleBuffer stereo(2, 4);
    stereo.add(1, 1.f, -1.f);
    // Fully left gives the square root of 2 and 0, the centre gives 1 and 1: the squares add up to
    // 2 both times.
    EXPECT_NEAR(stereo.at(1, 0), std::sqrt(2.f), 1e-5);
    EXPECT_NEAR(stereo.at(1, 1), 0.f, 1e-5);
    stereo.add(5, 1.f, 0.f, true);  // wraps to frame 1
    EXPECT_NEAR(stereo.at(1, 1), 1.f, 1e-5);
    SampleBuffer mono(1, 3);
    for (std::size_t f = 0; f < 3; ++f) mono.at(f, 0) = 1.f;
    SampleBuffer target(2, 4);
    // Three frames from position 2 in a buffer of four land on 2, 3 and 0, so frame 1 stays
    // silent.
    target.mix(mono, 2, 0.5f, true);
    EXPECT_FLOAT_EQ(target.at(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(target.at(1, 0), 0.f);
    EXPECT_THROW(SampleBuffer(3, 1), std::invalid_argument);
}
