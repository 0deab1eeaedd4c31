#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace assets {

// Interleaved float samples in [-1, 1] at 44,100 Hz, one (mono) or two (stereo) channels.
class SampleBuffer {
public:
    static constexpr int kSampleRate = 44100;

    SampleBuffer(int channels, std::size_t frames);
    // round(seconds x 44,100) frames of silence.
    static SampleBuffer ofSeconds(int channels, double seconds);
    // A buffer of the given length whose every channel holds fn(t), t in seconds from the start.
    static SampleBuffer generate(int channels, double seconds, const std::function<float(double)>& fn);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / channels_; }
    double seconds() const { return double(frames()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }

    float at(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
    float& at(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }

    // Adds a value to one frame, panned from -1 (left) to 1 (right) with constant power; a mono
    // buffer ignores the pan. Frames past the end are ignored, or wrap to the start when `wrap`.
    void add(std::size_t frame, float value, float pan = 0.f, bool wrap = false);
    // Adds `other` (mono or stereo) starting at `offset`, times `gain`. With `wrap`, what runs
    // past the end continues at the start, which keeps a music loop seamless.
    void mix(const SampleBuffer& other, std::size_t offset, float gain = 1.f, bool wrap = false);

    void scale(float gain);
    float peak() const;
    // Scales so that the largest magnitude becomes `target`; silence stays silence.
    void normalize(float target);
    // Ramps the first and last `seconds` linearly from and to 0, against clicks at the edges.
    void fadeEdges(double seconds);

private:
    int channels_;
    std::vector<float> samples_;
};

}  // namespace assets
