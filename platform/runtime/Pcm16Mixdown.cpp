/*
 * Pulls frames from the mixer in chunks of at most 4096 through two buffers sized once in the
 * constructor, so a request of any length fits: 10000 frames go as 4096, 4096 and 1808.
 */
#include "Pcm16Mixdown.h"

#include <algorithm>
#include <cstring>

#include "AudioMixer.h"
#include "Pcm16.h"

namespace rt {

namespace {
constexpr std::size_t kChunkFrames = 4096;
constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
}  // namespace

Pcm16Mixdown::Pcm16Mixdown(AudioMixer& mixer) : mixer_(mixer), mixed_(kChunkFrames * 2), pcm_(kChunkFrames * 2) {}

void Pcm16Mixdown::read(void* out, std::size_t frames) {
    auto* bytes = static_cast<unsigned char*>(out);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kChunkFrames, frames - done);
        mixer_.mix(mixed_.data(), n);
        Pcm16::fromFloat(mixed_.data(), pcm_.data(), n * 2);
        // Copied as bytes because `out` may not be aligned for sixteen-bit writes.
        std::memcpy(bytes + done * kFrameBytes, pcm_.data(), n * kFrameBytes);
        done += n;
    }
}

}  // namespace rt
