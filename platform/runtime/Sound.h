#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A sound decoded once, when first asked for, into 16-bit samples at 44,100 Hz: the decoder's
// own samples, kept mono or stereo as the data is (a quarter of what stereo floats would take for
// mono music). Mono is heard on both channels.
class Sound {
public:
    static constexpr int kSampleRate = 44100;
    // Upper bound on the decoded length of one sound (10 minutes); longer data is refused.
    static constexpr std::size_t kMaxFrames = std::size_t(kSampleRate) * 600;

    // Decodes MP3 data with libmpg123. Other rates than 44,100 Hz are refused.
    // Returns nullptr and sets *error when the data cannot be decoded.
    static std::shared_ptr<Sound> decodeMp3(const std::uint8_t* data, std::size_t size,
                                            std::string name, std::string* error = nullptr);
    // A stereo sound from interleaved samples in [-1, 1] (tests, synthesis); beyond is clipped.
    static std::shared_ptr<Sound> fromSamples(const std::vector<float>& interleavedStereo, std::string name);

    const std::string& name() const { return name_; }  // the symbol class name
    int channels() const { return channels_; }          // 1 or 2
    std::size_t frames() const { return samples_.size() / std::size_t(channels_); }
    double seconds() const { return double(frames()) / kSampleRate; }
    // The sample at `frame` of `channel` (0 left, 1 right; a mono sound has the same on both).
    float sample(std::size_t frame, int channel) const {
        return samples_[frame * std::size_t(channels_) + std::size_t(channels_ == 2 && channel == 1)] / 32768.0f;
    }
    // The samples, interleaved when stereo.
    const std::int16_t* data() const { return samples_.data(); }
    std::size_t bytes() const { return samples_.size() * sizeof(std::int16_t); }

private:
    Sound(std::vector<std::int16_t> samples, int channels, std::string name);

    std::string name_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace rt
