/*
 * Checks how sounds are decoded from MP3 and held as stereo float samples. The tests need no sound
 * files: a sine wave is made as 16-bit PCM, encoded in memory with libmp3lame, handed to the
 * decoder and judged by frame count, by peak level per channel or sample by sample. MP3 is lossy,
 * so peaks are compared with a tolerance, while two decodes of the same bytes must agree exactly.
 * Input that can't be used has to give an error text or an empty sound, depending on the way it is
 * decoded.
 */
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/Sound.h"

namespace {

// Encodes 16-bit PCM (interleaved when stereo) to MP3 with libmp3lame.
std::vector<std::uint8_t> encodeMp3(const std::vector<short>& pcm, int channels, int rate) {
    // LAME takes its settings first; lame_init_params then fixes them, so it has to come after the
    // setters and before any encoding.
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, channels == 1 ? MONO : STEREO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 5);
    EXPECT_GE(lame_init_params(lame), 0);
    // A frame here is one sample per channel, so four interleaved stereo values count as two
    // frames.
    const int frames = int(pcm.size()) / channels;
    // LAME's worst case for one encode call is 1.25 bytes per frame plus 7200; the second 7200
    // leaves room for the flush. 4410 mono frames give 12712 + 7200 = 19912 bytes.
    std::vector<std::uint8_t> out(std::size_t(1.25 * frames + 7200) + 7200);
    // The mono call wants a left and a right buffer, so it gets the same one twice.
    int written = channels == 1
                      ? lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, out.data(), int(out.size()))
                      : lame_encode_buffer_interleaved(lame, const_cast<short*>(pcm.data()), frames,
                                                       out.data(), int(out.size()));
    EXPECT_GE(written, 0);
    // The encoder holds back its last frames until flushed; they are appended behind the bytes
    // already written.
    written += lame_encode_flush(lame, out.data() + written, int(out.size()) - written);
    lame_close(lame);
    out.resize(std::size_t(written));
    return out;
}

// The result holds frames * channels values. An amplitude of 0.5 swings to about 16383 of 32767,
// which should be decoded to a peak near 0.5.
std::vector<short> sine(int frames, int channels, double hz, double amplitude, int rate = rt::Sound::kSampleRate) {
    std::vector<short> pcm;
    for (int i = 0; i < frames; ++i) {
        const short v = short(std::lrint(32767 * amplitude * std::sin(2 * M_PI * hz * i / rate)));
        pcm.push_back(v);
        if (channels == 2) pcm.push_back(0);  // right channel silent
    }
    return pcm;
}

// Largest absolute sample of one channel, 0 for a sound without frames.
float peak(const rt::Sound& s, int channel) {
    float most = 0;
    for (std::size_t f = 0; f < s.frames(); ++f) most = std::max(most, std::abs(s.sample(f, channel)));
    return most;
}

TEST(SoundTest, MonoMp3IsDecodedAtLoadAndSpreadToBothChannels) {
    const int frames = rt::Sound::kSampleRate / 4;
    const auto mp3 = encodeMp3(sine(frames, 1, 440, 0.5), 1, rt::Sound::kSampleRate);
    std::string error;
    auto sound = rt::Sound::decodeMp3(mp3.data(), mp3.size(), "Assets_beep", &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->name(), "Assets_beep");
    // The encoder adds at most its delay and the padding of the last frame.
    EXPECT_GE(sound->frames(), std::size_t(frames));
    // An MPEG-1 Layer III frame holds 1152 samples per channel, so up to three extra frames are
    // accepted.
    EXPECT_LE(sound->frames(), std::size_t(frames + 3 * 1152));
    for (std::size_t f = 0; f < sound->frames(); ++f)
        ASSERT_EQ(sound->sample(f, 0), sound->sample(f, 1)) << "frame " << f;
    EXPECT_NEAR(peak(*sound, 0), 0.5, 0.05);
}

// With a tone on the left and silence on the right, swapped or mixed channels would show as a
// wrong peak on either side.
TEST(SoundTest, StereoMp3KeepsItsChannelsApart) {
    const int frames = rt::Sound::kSampleRate / 4;
    const auto mp3 = encodeMp3(sine(frames, 2, 440, 0.5), 2, rt::Sound::kSampleRate);
    std::string error;
    auto sound = rt::Sound::decodeMp3(mp3.data(), mp3.size(), "Assets_music", &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_NEAR(peak(*sound, 0), 0.5, 0.05);
    EXPECT_LT(peak(*sound, 1), 0.02);
}

TEST(SoundTest, DecodingInTheBackgroundGivesTheSameSamplesAndBadDataAnEmptySound) {
    const int frames = rt::Sound::kSampleRate * 2;
    // The bytes are handed over by shared pointer, so they can outlive the caller's use of them
    // while decoding goes on.
    const auto mp3 = std::make_shared<const std::vector<std::uint8_t>>(encodeMp3(sine(frames, 2, 330, 0.4), 2, rt::Sound::kSampleRate));
    const auto now = rt::Sound::decodeMp3(mp3->data(), mp3->size(), "Assets_music");
    const auto later = rt::Sound::decodeMp3InBackground(mp3, "Assets_music");
    ASSERT_TRUE(now && later);
    // This has to stay ahead of the checks on complete() and framesReady(), which are only settled
    // once decoding has ended.
    ASSERT_EQ(later->frames(), now->frames());  // waits for the end
    EXPECT_TRUE(later->complete());
    EXPECT_EQ(later->framesReady(), now->frames());
    for (std::size_t f = 0; f < now->frames(); ++f)
        for (int channel : {0, 1}) ASSERT_EQ(later->sample(f, channel), now->sample(f, channel)) << f;

    // Bad or null data still yields a sound object here, with no frames, where decodeMp3 would
    // return none.
    const auto text = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'm', 'p', '3'});
    const auto bad = rt::Sound::decodeMp3InBackground(text, "Assets_bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->frames(), 0u);
    EXPECT_EQ(rt::Sound::decodeMp3InBackground(nullptr, "Assets_none")->frames(), 0u);
}

// The error must name both the rate found and the sound, so that the asset at fault can be told
// from the message alone.
TEST(SoundTest, OtherSampleRatesAreRefused) {
    const auto mp3 = encodeMp3(sine(22050 / 4, 1, 440, 0.5, 22050), 1, 22050);
    std::string error;
    EXPECT_FALSE(rt::Sound::decodeMp3(mp3.data(), mp3.size(), "Assets_slow", &error));
    EXPECT_NE(error.find("22050"), std::string::npos) << error;
    EXPECT_NE(error.find("Assets_slow"), std::string::npos) << error;
}

TEST(SoundTest, DataThatIsNoMp3GivesAnErrorNotASound) {
    // A fixed seed gives the same noise bytes on every run.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(8192);
    for (auto& b : noise) b = std::uint8_t(random());
    const auto good = encodeMp3(sine(4410, 1, 440, 0.5), 1, rt::Sound::kSampleRate);
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 3);
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'};
    // The null case claims 100 bytes and the empty case has a valid pointer, so pointer and size
    // are each tested alone.
    struct Case {
        const char* what;
        const std::uint8_t* data;
        std::size_t size;
    } cases[] = {
        {"null", nullptr, 100},
        {"empty", good.data(), 0},
        {"three bytes of a header", truncated.data(), truncated.size()},
        {"text", text.data(), text.size()},
        {"noise", noise.data(), noise.size()},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(rt::Sound::decodeMp3(c.data, c.size, "Assets_bad", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SoundTest, SamplesAreWholeStereoFramesWithinTheBound) {
    // Three values make one whole frame, 0.1 left and 0.2 right; the leftover 0.3 is dropped. The
    // tolerance below is one step of a 16-bit sample.
    auto sound = rt::Sound::fromSamples({0.1f, 0.2f, 0.3f}, "odd");
    EXPECT_EQ(sound->frames(), 1u);
    EXPECT_NEAR(sound->sample(0, 1), 0.2f, 1.0 / 32768);
    EXPECT_NEAR(rt::Sound::fromSamples(std::vector<float>(rt::Sound::kSampleRate * 2, 0), "one")->seconds(), 1.0, 1e-9);
}

}  // namespace
