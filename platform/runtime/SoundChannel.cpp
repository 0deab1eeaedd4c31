#include "SoundChannel.h"

#include <algorithm>

#include "Sound.h"

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double volume, bool loop)
    : sound_(std::move(sound)), loop_(loop), volume_(float(volume)) {}

void SoundChannel::mixInto(float* out, std::size_t frames) {
    if (!isPlaying() || paused_.load()) return;
    // complete() first: once it is true the length read after it is the whole length.
    const bool complete = sound_->complete();
    const std::size_t ready = sound_->framesReady();
    if (complete && ready == 0) {
        finished_.store(true);
        return;
    }
    const float volume = volume_.load();
    std::size_t position = position_.load();
    std::size_t done = 0;
    while (done < frames) {
        // A sound still being decoded plays what is there; the rest of this call is silent.
        if (position >= ready && !complete) break;
        const std::size_t run = std::min(frames - done, ready - position);
        sound_->mixInto(out + done * 2, position, run, volume);
        done += run;
        position += run;
        if (position == ready && complete) {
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
