#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A sound decoded once, at load, into interleaved stereo float samples at 44,100 Hz.
class Sound {
public:
    static constexpr int kSampleRate = 44100;
    // Upper bound on the decoded length of one sound (10 minutes); longer data is refused.
    static constexpr std::size_t kMaxFrames = std::size_t(kSampleRate) * 600;

    // Decodes MP3 data with the platform's decoder (libmpg123 natively, the browser's in a page).
    // Mono is spread to both channels; other rates are refused.
    // Returns nullptr and sets *error when the data cannot be decoded.
    static std::shared_ptr<Sound> decodeMp3(const std::uint8_t* data, std::size_t size,
                                            std::string name, std::string* error = nullptr);
    // A sound from interleaved stereo samples (tests, synthesis).
    static std::shared_ptr<Sound> fromSamples(std::vector<float> interleavedStereo, std::string name);

    const std::string& name() const { return name_; }  // the symbol class name
    std::size_t frames() const { return samples_.size() / 2; }
    double seconds() const { return double(frames()) / kSampleRate; }
    const float* samples() const { return samples_.data(); }

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace rt
