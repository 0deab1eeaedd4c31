/*
 * Mixes each requested block into one reused buffer, which keeps room even for zero frames.
 */
#include "WebAudioStream.h"

#include <algorithm>

#include "runtime/AudioMixer.h"

namespace rt {

const float* WebAudioStream::pull(std::size_t frames) {
    frames = std::min(frames, kMaxFrames);
    block_.resize(std::max<std::size_t>(frames, 1) * 2);
    mixer_.mix(block_.data(), frames);
    return block_.data();
}

}  // namespace rt
