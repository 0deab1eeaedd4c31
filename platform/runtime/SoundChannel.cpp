#include "SoundChannel.h"

#include <algorithm>

#include "Sound.h"

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double volume, bool loop)
    : sound_(std::move(sound)), loop_(loop), volume_(float(volume)) {}

void SoundChannel::mixInto(float* out, std::size_t frames) {
    if (!isPlaying() || paused_.load()) return;
    const std::size_t length = sound_->frames();
    if (length == 0) {
        finished_.store(true);
        return;
    }
    const float volume = volume_.load();
    const float* samples = sound_->samples();
    std::size_t position = position_.load();
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t run = std::min(frames - done, length - position);
        const float* from = samples + position * 2;
        float* to = out + done * 2;
        for (std::size_t i = 0; i < run * 2; ++i) to[i] += from[i] * volume;
        done += run;
        position += run;
        if (position == length) {
            if (!loop_) {
                finished_.store(true);
                break;
            }
            position = 0;
        }
    }
    position_.store(position);
}

}  // namespace rt
