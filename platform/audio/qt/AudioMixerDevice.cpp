#include "AudioMixerDevice.h"

#include <algorithm>
#include <cstring>

#include "runtime/AudioMixer.h"
#include "runtime/Pcm16.h"

namespace rt {

namespace {
constexpr qint64 kFrameBytes = 2 * sizeof(std::int16_t);
constexpr std::size_t kChunkFrames = 4096;
}  // namespace

AudioMixerDevice::AudioMixerDevice(AudioMixer& mixer) : mixer_(mixer), mixed_(kChunkFrames * 2), pcm_(kChunkFrames * 2) {
    open(QIODevice::ReadOnly);
}

qint64 AudioMixerDevice::bytesAvailable() const {
    return kChunkFrames * kFrameBytes + QIODevice::bytesAvailable();
}

qint64 AudioMixerDevice::readData(char* data, qint64 maxSize) {
    const std::size_t frames = std::size_t(std::max<qint64>(0, maxSize) / kFrameBytes);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kChunkFrames, frames - done);
        mixer_.mix(mixed_.data(), n);
        Pcm16::fromFloat(mixed_.data(), pcm_.data(), n * 2);
        std::memcpy(data + done * kFrameBytes, pcm_.data(), n * kFrameBytes);
        done += n;
    }
    return qint64(frames) * kFrameBytes;
}

}  // namespace rt
