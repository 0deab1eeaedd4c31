#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "audio/pulse/PulseStreamWriter.h"
#include "runtime/AudioMixer.h"
#include "runtime/Pcm16Mixdown.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

namespace {

constexpr std::size_t kFrame = rt::PulseStreamWriter::kFrameBytes;

// Stands in for the stream: lends buffers of at most `lendLimit` bytes (a misaligned start, as
// the stream's memory may be), lends nothing after `lendsLeft` buffers and refuses writes when
// told to; keeps everything written, in order, as 16-bit samples.
class RecordingStream : public rt::PulseStreamWriter::Stream {
public:
    std::size_t lendLimit = SIZE_MAX;
    int lendsLeft = 1000;
    bool refuseWrites = false;

    std::vector<std::int16_t> samples;
    std::vector<std::size_t> writes;  // bytes of each write

    void* lend(std::size_t& bytes) override {
        if (lendsLeft-- <= 0) return nullptr;
        bytes = std::min(bytes, lendLimit);
        buffer_.assign(bytes + 1, 0x55);
        lent_ = bytes;
        return buffer_.data() + 1;
    }

    bool write(void* data, std::size_t bytes) override {
        EXPECT_EQ(data, buffer_.data() + 1) << "only the buffer lent last is written";
        EXPECT_LE(bytes, lent_);
        EXPECT_EQ(bytes % kFrame, 0u) << "a write of part of a frame";
        if (refuseWrites) return false;
        const std::size_t count = bytes / sizeof(std::int16_t);
        const std::size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, data, bytes);
        writes.push_back(bytes);
        return true;
    }

private:
    std::vector<unsigned char> buffer_;
    std::size_t lent_ = 0;
};

// A looped ramp whose every sample differs from its neighbours, so a frame lost, repeated or
// reordered between buffers shows.
std::shared_ptr<rt::Sound> rampSound() {
    std::vector<float> stereo;
    for (int i = 0; i < 1000; ++i) {
        stereo.push_back(float(i) / 1000.0f - 0.5f);
        stereo.push_back(0.5f - float(i) / 1000.0f);
    }
    return rt::Sound::fromSamples(std::move(stereo), "ramp");
}

// The first `frames` frames of the ramp as the mixer streams them in one piece.
std::vector<std::int16_t> expectedRamp(std::size_t frames) {
    rt::RuntimeContext context;
    context.mixer().play(rampSound(), 0.8, true);
    std::vector<std::int16_t> pcm(frames * 2);
    rt::Pcm16Mixdown(context.mixer()).read(pcm.data(), frames);
    return pcm;
}

class PulseStreamWriterTest : public testing::Test {
protected:
    rt::RuntimeContext context_;
    rt::AudioMixer& mixer = context_.mixer();
    rt::PulseStreamWriter writer{mixer};
    RecordingStream stream;
};

TEST_F(PulseStreamWriterTest, ARequestIsAnsweredWithWholeFramesOfTheStreamInOrder) {
    struct Case {
        const char* name;
        std::size_t requested;
        std::size_t lendLimit;
        int lends;
        bool refuse;
        std::size_t written;  // bytes
    };
    const Case cases[] = {
        {"one buffer for 40 ms", 7056, SIZE_MAX, 1000, false, 7056},
        {"part of a frame left out", 7059, SIZE_MAX, 1000, false, 7056},
        {"less than a frame asked", 3, SIZE_MAX, 1000, false, 0},
        {"nothing asked", 0, SIZE_MAX, 1000, false, 0},
        {"small buffers of odd size", 7056, 1002, 1000, false, 7056},
        {"more than the mixer's chunk", 80000, SIZE_MAX, 1000, false, 80000},
        {"the stream lends two buffers only", 7056, 1000, 2, false, 2000},
        {"the stream lends nothing", 7056, SIZE_MAX, 0, false, 0},
        {"buffers smaller than a frame", 7056, 3, 1000, false, 0},
        {"the stream refuses the write", 7056, SIZE_MAX, 1000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::RuntimeContext context;
        context.mixer().play(rampSound(), 0.8, true);
        rt::PulseStreamWriter fresh(context.mixer());
        RecordingStream recording;
        recording.lendLimit = c.lendLimit;
        recording.lendsLeft = c.lends;
        recording.refuseWrites = c.refuse;

        EXPECT_EQ(fresh.answer(recording, c.requested), c.written);
        ASSERT_EQ(recording.samples.size() * sizeof(std::int16_t), c.written);
        EXPECT_EQ(recording.samples, expectedRamp(c.written / kFrame));
    }
}

TEST_F(PulseStreamWriterTest, RequestsFollowEachOtherWithoutASeam) {
    mixer.play(rampSound(), 0.8, true);
    stream.lendLimit = 4000;
    std::size_t written = 0;
    for (std::size_t request : {7056u, 4u, 3528u, 7056u}) written += writer.answer(stream, request);
    EXPECT_EQ(written, 17644u);
    EXPECT_EQ(stream.samples, expectedRamp(written / kFrame));
}

// Nothing playing, or only paused voices: the request is answered in full with silence, at once.
TEST_F(PulseStreamWriterTest, AnIdleOrPausedMixerWritesSilence) {
    EXPECT_EQ(writer.answer(stream, 7056), 7056u);
    auto channel = mixer.play(rampSound(), 1.0, true);
    channel->setPaused(true);
    EXPECT_EQ(writer.answer(stream, 7056), 7056u);
    ASSERT_EQ(stream.samples.size(), 7056u);
    EXPECT_EQ(std::count(stream.samples.begin(), stream.samples.end(), 0), 7056);
    EXPECT_TRUE(channel->isPlaying()) << "a paused voice keeps its place";

    channel->setPaused(false);
    writer.answer(stream, 7056);
    EXPECT_NE(std::count(stream.samples.begin() + 7056, stream.samples.end(), 0), 7056) << "the voice resumes";
}

// The fade-out goes on from the stream's next frame, down to silence at its last frame, over
// buffers of any size.
TEST_F(PulseStreamWriterTest, TheFadeOutRampsTheNextFramesDownToSilence) {
    std::vector<float> steady(2 * 1000, 0.5f);
    mixer.play(rt::Sound::fromSamples(std::move(steady), "steady"), 1.0, true);
    writer.answer(stream, 400);  // 100 frames before
    stream.lendLimit = 1002;
    EXPECT_EQ(writer.fadeOut(stream, 441), 441 * kFrame);
    ASSERT_EQ(stream.samples.size(), (100u + 441u) * 2);
    const std::int16_t full = stream.samples[0];
    EXPECT_GT(full, 16000);
    EXPECT_EQ(stream.samples[200], full) << "the fade starts at full level";
    for (std::size_t i = 202; i < stream.samples.size(); ++i)
        EXPECT_LE(stream.samples[i], stream.samples[i - 2]) << "sample " << i << " rises again";
    // Halfway through, about half the level.
    EXPECT_NEAR(stream.samples[200 + 2 * 220], full / 2, full / 50);
    EXPECT_EQ(stream.samples.end()[-1], 0);
    EXPECT_EQ(stream.samples.end()[-2], 0);
}

}  // namespace
