/*
 * Tests the mixer by playing short sounds with known samples and pulling frames out by hand, so
 * that voices advance exactly as far as each test asks. The helpers build stereo sounds with
 * mirrored channels, mix a number of frames and compare the left channel with the expected values.
 * Other tests read 16-bit data through the device stream, or attach real outputs and wait for a
 * sound to finish in real time.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "audio/null/NullAudioOutput.h"
#include "audio/pulse/PulseAudioOutput.h"
#include "audio/qt/AudioMixerDevice.h"
#include "audio/qt/QtAudioOutput.h"
#include "runtime/AudioMixer.h"
#include "runtime/Pcm16.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

namespace {

// A sound whose left channel holds `left` and whose right channel holds the negated values.
std::shared_ptr<rt::Sound> known(std::vector<float> left, const char* name) {
    // Samples are interleaved left, right. The negated right channel lets mixLeft notice swapped
    // or mixed-up channels.
    std::vector<float> stereo;
    for (float v : left) {
        stereo.push_back(v);
        stereo.push_back(-v);
    }
    return rt::Sound::fromSamples(std::move(stereo), name);
}

std::vector<float> mixLeft(std::size_t frames) {
    std::vector<float> out(frames * 2, 99.0f);  // the mixer must overwrite, not add to, what is there
    // Mixing moves every playing voice forward, so successive calls in a test continue where the
    // last one stopped. It goes through instance(), which the fixture's tests need to be the same
    // mixer as their `mixer`.
    rt::AudioMixer::instance().mix(out.data(), frames);
    std::vector<float> left;
    for (std::size_t f = 0; f < frames; ++f) {
        EXPECT_FLOAT_EQ(out[f * 2 + 1], -out[f * 2]) << "frame " << f;
        left.push_back(out[f * 2]);
    }
    return left;
}

void expectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A size mismatch ends this helper before the loop can index past the end, but the calling
    // test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    // Sounds keep 16-bit samples: each value is within one step of 1 / 32768 of the one given.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.0 / 32768) << "frame " << i;
}

class AudioMixerTest : public testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test: a mixer without output, voices or log
    // Must stay declared after context_, since members are initialised in order and this reference
    // is taken from it.
    rt::AudioMixer& mixer = context_.mixer();
};

TEST_F(AudioMixerTest, VoicesAreSummedWithTheirVolumesAndLoopsWrap) {
    mixer.play(known({0.2f, 0.4f, 0.6f}, "once"), 0.5, false);
    mixer.play(known({0.1f, -0.1f}, "loop"), 1.0, true);
    EXPECT_EQ(mixer.activeVoices(), 2u);

    // Frame by frame: 0.2 * 0.5 + 0.1 = 0.2, 0.4 * 0.5 - 0.1 = 0.1, 0.6 * 0.5 + 0.1 = 0.4, then
    // only the loop's -0.1.
    expectSamples(mixLeft(4), {0.2f, 0.1f, 0.4f, -0.1f});
    // "once" ended after its third frame; "loop" keeps going.
    expectSamples(mixLeft(3), {0.1f, -0.1f, 0.1f});
    EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST_F(AudioMixerTest, LoudVoicesAddUpBeyondOneAndAreClippedOnlyForTheDevice) {
    mixer.play(known({0.8f}, "a"), 1.0, true);
    mixer.play(known({0.7f}, "b"), 1.0, true);
    // The float mix keeps the full sum of 1.5; limiting it is left to the conversion to 16 bits.
    expectSamples(mixLeft(2), {1.5f, 1.5f});

    rt::AudioMixerDevice device(mixer);
    // Room for two stereo frames. Both voices loop over a single frame, so the mixing already done
    // does not change what is read here.
    std::int16_t pcm[4];
    ASSERT_EQ(device.read(reinterpret_cast<char*>(pcm), sizeof pcm), qint64(sizeof pcm));
    EXPECT_EQ(pcm[0], 32767);
    EXPECT_EQ(pcm[1], -32767);
}

TEST_F(AudioMixerTest, StoppedAndMutedVoicesFallSilent) {
    auto first = mixer.play(known({0.5f}, "first"), 1.0, true);
    auto second = mixer.play(known({0.25f}, "second"), 1.0, true);
    expectSamples(mixLeft(1), {0.75f});

    // Volume 0 silences a voice without ending it, whereas stop() takes it out of the active
    // count.
    second->setVolume(0);
    expectSamples(mixLeft(1), {0.5f});
    first->stop();
    EXPECT_FALSE(first->isPlaying());
    expectSamples(mixLeft(2), {0, 0});
    EXPECT_EQ(mixer.activeVoices(), 1u);  // the muted one still plays

    mixer.stopAll();
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(mixer.activeVoices(), 0u);
    expectSamples(mixLeft(1), {0});
}

TEST_F(AudioMixerTest, StartedSoundsAreLoggedInOrder) {
    // A null sound yields an empty channel and leaves no log entry, hence two entries below after
    // three calls.
    EXPECT_FALSE(mixer.play(nullptr, 1.0, false));
    mixer.play(known({0}, "Assets_click"), 0.5, false);
    mixer.play(known({0}, "Assets_music"), 1.0, true);
    const auto log = mixer.startedLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "Assets_click");
    EXPECT_DOUBLE_EQ(log[0].volume, 0.5);
    EXPECT_FALSE(log[0].loop);
    EXPECT_EQ(log[1].name, "Assets_music");
    EXPECT_TRUE(log[1].loop);
    mixer.clearStartedLog();
    EXPECT_TRUE(mixer.startedLog().empty());
}

TEST_F(AudioMixerTest, WithoutTheLogSoundsStillPlayAndNothingIsKept) {
    mixer.play(known({0}, "Assets_click"), 0.5, false);
    // Switching the log off also drops the entry already made, and switching it on again starts
    // from an empty log.
    mixer.keepStartedLog(false);
    EXPECT_TRUE(mixer.startedLog().empty());
    auto channel = mixer.play(known({0.25f, 0.5f}, "Assets_music"), 1.0, false);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(mixer.startedLog().empty());
    expectSamples(mixLeft(2), {0.25f, 0.5f});
    mixer.keepStartedLog(true);
    mixer.play(known({0}, "Assets_hit"), 1.0, false);
    ASSERT_EQ(mixer.startedLog().size(), 1u);
    EXPECT_EQ(mixer.startedLog()[0].name, "Assets_hit");
}

// Halves round away from zero in both directions, the negative limit is -32767 rather than -32768,
// and NaN becomes silence.
TEST(Pcm16Test, FloatSamplesAreRoundedAndClipped) {
    const struct {
        float in;
        std::int16_t out;
    } cases[] = {{0, 0}, {0.5f, 16384}, {-0.5f, -16384}, {1, 32767}, {1.5f, 32767},
                 {-1, -32767}, {-3, -32767}, {NAN, 0}, {INFINITY, 32767}};
    for (const auto& c : cases) EXPECT_EQ(rt::Pcm16::fromFloat(c.in), c.out) << c.in;
}

TEST_F(AudioMixerTest, TheDeviceStreamFillsEveryReadWithSilenceWhenIdle) {
    rt::AudioMixerDevice device(mixer);
    // The stream reports data even with no voices, before and after a read, so a reader does not
    // take idleness for the end.
    EXPECT_GT(device.bytesAvailable(), 0);
    // 17640 bytes are 4410 frames of two 16-bit samples. The 'x' filling exposes any byte the read
    // leaves untouched, since silence is all zero bytes.
    std::vector<char> bytes(44100 * 4 / 10, 'x');  // 100 ms, more than one mixing chunk
    ASSERT_EQ(device.read(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), std::ptrdiff_t(bytes.size()));
    EXPECT_GT(device.bytesAvailable(), 0);
}

// Without an audio device (none here; PULSE_SERVER points nowhere so a developer's machine behaves
// the same) starting the real outputs, in the player's order, neither fails nor blocks, and sounds
// still run their course.
TEST_F(AudioMixerTest, WithoutAnAudioDeviceSoundsPlaySilentlyAndFinish) {
    // Has to be set before the Pulse output is started to have an effect on it.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    int argc = 1;
    char name[] = "runtime_tests";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object at a time, so an existing one is reused. It keeps
    // references to argc and argv, which are therefore declared first and outlive it.
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    std::vector<std::unique_ptr<rt::AudioOutput>> outputs;
    outputs.push_back(std::make_unique<rt::PulseAudioOutput>());
    outputs.push_back(std::make_unique<rt::QtAudioOutput>());
    outputs.push_back(std::make_unique<rt::NullAudioOutput>());
    mixer.setOutput(std::move(outputs));
    EXPECT_TRUE(mixer.hasOutput());
    // 2205 stereo frames last 50 ms at 44100 Hz.
    auto channel = mixer.play(rt::Sound::fromSamples(std::vector<float>(2 * 2205, 0.5f), "tone"), 1.0, false);
    ASSERT_TRUE(channel);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Nothing here calls mix(), so the voice can only end if an attached output drives the mixer.
    // The deadline turns a stall into a failure instead of a hang.
    while (channel->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(channel->isPlaying()) << "a 50 ms sound still plays after 5 s";
    EXPECT_EQ(mixer.activeVoices(), 0u);
    // Detaches the outputs while `app` still exists; it is destroyed when the test body ends,
    // before the fixture's mixer.
    mixer.setOutput(nullptr);
}

}  // namespace
