#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

// A sound decoded from MP3 into 16-bit samples at 44,100 Hz: the decoder's own samples, kept mono
// or stereo as the data is (a quarter of what stereo floats would take for mono music). Mono is
// heard on both channels. The samples are kept in blocks, so a sound can fill while it plays: a
// long one is decoded in pieces on a thread of its own, and the mixer plays what is there.
class Sound {
public:
    static constexpr int kSampleRate = 44100;
    // Upper bound on the decoded length of one sound (10 minutes); longer data is refused.
    static constexpr std::size_t kMaxFrames = std::size_t(kSampleRate) * 600;

    // Decodes MP3 data with the platform's decoder (libmpg123 natively, the browser's in a page),
    // now. Other rates than 44,100 Hz are refused.
    // Returns nullptr and sets *error when the data cannot be decoded.
    static std::shared_ptr<Sound> decodeMp3(const std::uint8_t* data, std::size_t size,
                                            std::string name, std::string* error = nullptr);
    // Returns at once and decodes `mp3` on a thread of its own, at a lower priority than the
    // game's. Data that cannot be decoded (or only in part) leaves a sound that ends where the
    // good data ends, and reports why on standard error.
    static std::shared_ptr<Sound> decodeMp3InBackground(std::shared_ptr<const std::vector<std::uint8_t>> mp3,
                                                        std::string name);
    // A stereo sound from interleaved samples in [-1, 1] (tests, synthesis); beyond is clipped.
    static std::shared_ptr<Sound> fromSamples(const std::vector<float>& interleavedStereo, std::string name);

    ~Sound();

    const std::string& name() const { return name_; }  // the symbol class name
    int channels() const { return channels_.load(std::memory_order_acquire); }  // 1 or 2 once known
    // The whole length; waits for a sound still being decoded.
    std::size_t frames() const;
    double seconds() const { return double(frames()) / kSampleRate; }
    // The sample at `frame` < frames() of `channel` (0 left, 1 right; a mono sound has the same on both).
    float sample(std::size_t frame, int channel) const;

    // The audio side, which never waits: frames decoded so far, and whether that is all of them.
    // complete() is read first: once it is true, framesReady() is the whole length.
    bool complete() const { return complete_.load(std::memory_order_acquire); }
    std::size_t framesReady() const { return ready_.load(std::memory_order_acquire); }
    // Adds frames [from, from + count) of this sound (all ready) into interleaved stereo `out`,
    // each sample times `scale` / 32768.
    void mixInto(float* out, std::size_t from, std::size_t count, float scale) const;

    // Memory the samples decoded so far take, about (whole blocks).
    std::size_t bytes() const;

private:
    static constexpr std::size_t kBlockFrames = 32768;

    explicit Sound(std::string name);
    // Decoder side: the channel count (before the first append), then samples, then the end.
    void setChannels(int channels) { channels_.store(channels, std::memory_order_release); }
    void append(const std::int16_t* samples, std::size_t frames);
    // Shrinks the last block to the frames in it; only while no other thread has the sound.
    void trimLastBlock();
    void finish();
    static bool decode(Sound& sound, const std::uint8_t* data, std::size_t size, std::string* error);

    std::string name_;
    std::atomic<int> channels_{2};
    // A fixed table of blocks, never reallocated: the audio thread reads blocks below
    // framesReady() while the decoder fills the next.
    std::vector<std::unique_ptr<std::int16_t[]>> blocks_;
    std::atomic<std::size_t> ready_{0};
    std::atomic<bool> complete_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_;
};

}  // namespace rt
