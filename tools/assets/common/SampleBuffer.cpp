/*
 * Stores sound as interleaved floats and offers the arithmetic for building it up: single values
 * are added with a pan, whole buffers are mixed in at an offset, and the result is scaled and
 * faded. Adding and mixing do not clip, so sums may pass 1 until normalize brings the peak down.
 */
#include "common/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {

SampleBuffer::SampleBuffer(int channels, std::size_t frames) : channels_(channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a sound has one or two channels");
    samples_.assign(frames * channels, 0.f);
}

SampleBuffer SampleBuffer::ofSeconds(int channels, double seconds) {
    return SampleBuffer(channels, std::size_t(std::llround(std::max(0.0, seconds) * kSampleRate)));
}

SampleBuffer SampleBuffer::generate(int channels, double seconds, const std::function<float(double)>& fn) {
    SampleBuffer out = ofSeconds(channels, seconds);
    for (std::size_t f = 0; f < out.frames(); ++f) {
        // fn is called once per frame in time order, not once per channel, so it may carry state
        // such as a phase or a filter.
        const float v = fn(double(f) / kSampleRate);
        for (int c = 0; c < channels; ++c) out.at(f, c) = v;
    }
    return out;
}

void SampleBuffer::add(std::size_t frame, float value, float pan, bool wrap) {
    const std::size_t n = frames();
    if (n == 0) return;
    if (frame >= n) {
        if (!wrap) return;
        frame %= n;
    }
    if (channels_ == 1) {
        at(frame, 0) += value;
        return;
    }
    // Constant-power pan, scaled so that a centred note gives each side the full value, as loud
    // as the same note in a mono buffer.
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * M_PI / 4.0;
    // At the centre the angle is 45 degrees and both factors are 1; at pan -1 the left gets about
    // 1.41 times the value and the right nothing.
    at(frame, 0) += float(value * std::cos(angle) * M_SQRT2);
    at(frame, 1) += float(value * std::sin(angle) * M_SQRT2);
}

void SampleBuffer::mix(const SampleBuffer& other, std::size_t offset, float gain, bool wrap) {
    for (std::size_t f = 0; f < other.frames(); ++f) {
        for (int c = 0; c < channels_; ++c) {
            // A mono source feeds both channels; a mono target takes only the left channel of a
            // stereo source.
            const float v = other.at(f, std::min(c, other.channels_ - 1)) * gain;
            std::size_t target = offset + f;
            if (target >= frames()) {
                if (!wrap || frames() == 0) return;
                target %= frames();
            }
            at(target, c) += v;
        }
    }
}

void SampleBuffer::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float SampleBuffer::peak() const {
    float p = 0.f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

void SampleBuffer::normalize(float target) {
    const float p = peak();
    if (p > 0.f) scale(target / p);
}

void SampleBuffer::fadeEdges(double seconds) {
    // Capped at half the length so that the two ramps cannot overlap. With n at 0 the loop, and
    // its division by n, is skipped.
    const std::size_t n = std::min(frames() / 2, std::size_t(seconds * kSampleRate));
    for (std::size_t f = 0; f < n; ++f) {
        const float g = float(f) / float(n);
        for (int c = 0; c < channels_; ++c) {
            at(f, c) *= g;
            at(frames() - 1 - f, c) *= g;
        }
    }
}

}  // namespace assets
