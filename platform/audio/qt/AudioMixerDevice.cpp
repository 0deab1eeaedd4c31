/*
 * Serves an audio sink's reads by mixing directly into the caller's memory, in whole frames.
 */
#include "AudioMixerDevice.h"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {
constexpr qint64 kFrameBytes = 2 * sizeof(std::int16_t);
constexpr std::size_t kChunkFrames = 4096;
}  // namespace

AudioMixerDevice::AudioMixerDevice(AudioMixer& mixer) : mixdown_(mixer) {
    open(QIODevice::ReadOnly);
}

qint64 AudioMixerDevice::bytesAvailable() const {
    // The constant part, 16,384 bytes, keeps the result above zero even when QIODevice's own
    // buffer is empty.
    return kChunkFrames * kFrameBytes + QIODevice::bytesAvailable();
}

qint64 AudioMixerDevice::readData(char* data, qint64 maxSize) {
    const std::size_t frames = std::size_t(std::max<qint64>(0, maxSize) / kFrameBytes);
    mixdown_.read(data, frames);
    return qint64(frames) * kFrameBytes;
}

}  // namespace rt
