#include "SoundChannel.h"

#include <algorithm>

#include "Sound.h"

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double volume, bool loop)
    : sound_(std::move(sound)), loop_(loop), volume_(float(volume)) {}

void SoundChannel::mixInto(float* out, std::size_t frames) {
    if (!isPlaying()) return;
    const std::size_t length = sound_->frames();
    if (length == 0) {
        finished_.store(true);
        return;
    }
    // 16-bit samples to [-1, 1) and the volume in one factor.
    const float scale = volume_.load() / 32768.0f;
    const std::int16_t* samples = sound_->data();
    const bool stereo = sound_->channels() == 2;
    std::size_t position = position_.load();
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t run = std::min(frames - done, length - position);
        float* to = out + done * 2;
        if (stereo) {
            const std::int16_t* from = samples + position * 2;
            for (std::size_t i = 0; i < run * 2; ++i) to[i] += float(from[i]) * scale;
        } else {
            const std::int16_t* from = samples + position;
            for (std::size_t i = 0; i < run; ++i) {
                const float v = float(from[i]) * scale;
                to[2 * i] += v;
                to[2 * i + 1] += v;
            }
        }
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
