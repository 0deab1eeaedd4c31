/*
 * Keeps the list of playing voices and sums them into the buffer an output asks for. play() adds a
 * voice, mix() adds its samples and drops it once it has ended, and stopAll() empties the list.
 * One mutex guards the voices, the log and the output pointer, since mix() runs on the output's
 * thread.
 */
#include "AudioMixer.h"

#include <algorithm>

#include "RuntimeContext.h"
#include "Sound.h"
#include "SoundChannel.h"

namespace rt {

AudioMixer& AudioMixer::instance() { return RuntimeContext::current().mixer(); }

std::shared_ptr<SoundChannel> AudioMixer::play(std::shared_ptr<const Sound> sound, double volume, bool loop) {
    if (!sound) return nullptr;
    auto channel = std::make_shared<SoundChannel>(sound, volume, loop);
    std::lock_guard lock(mutex_);
    voices_.push_back(channel);
    if (keepStarted_) started_.push_back({channel->sound().name(), volume, loop});
    return channel;
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    // Callers may still hold these channels, so each is stopped and not merely dropped from the
    // list.
    for (auto& voice : voices_) voice->stop();
    voices_.clear();
}

void AudioMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) voice->mixInto(out, frames);
    // Ended voices leave the list here, after their last samples are mixed in.
    std::erase_if(voices_, [](const std::shared_ptr<SoundChannel>& v) { return !v->isPlaying(); });
}

void AudioMixer::setOutput(std::unique_ptr<AudioOutput> output, std::unique_ptr<AudioOutput> fallback) {
    std::vector<std::unique_ptr<AudioOutput>> choices;
    // Without an output the fallback is dropped as well: the list stays empty and the mixer ends
    // up with no output.
    if (output) {
        choices.push_back(std::move(output));
        choices.push_back(std::move(fallback));
    }
    setOutput(std::move(choices));
}

void AudioMixer::setOutput(std::vector<std::unique_ptr<AudioOutput>> choices) {
    // The old output stops pulling before the new one starts; neither holds the mixer's lock
    // while starting or stopping, since their threads take it in mix().
    std::unique_ptr<AudioOutput> old;
    {
        std::lock_guard lock(mutex_);
        old = std::move(output_);
    }
    if (old) old->stop();
    // Destroyed before any choice is started, so two outputs never exist in a started state
    // together.
    old.reset();
    std::unique_ptr<AudioOutput> output;
    for (auto& choice : choices) {
        if (choice && choice->start(*this)) {
            output = std::move(choice);
            break;
        }
    }
    std::lock_guard lock(mutex_);
    output_ = std::move(output);
}

bool AudioMixer::hasOutput() const {
    std::lock_guard lock(mutex_);
    return output_ != nullptr;
}

std::vector<AudioMixer::Started> AudioMixer::startedLog() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void AudioMixer::clearStartedLog() {
    std::lock_guard lock(mutex_);
    started_.clear();
}

void AudioMixer::keepStartedLog(bool keep) {
    std::lock_guard lock(mutex_);
    keepStarted_ = keep;
    if (!keep) started_ = {};
}

std::size_t AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    // A channel stopped since the last mix() is still in the list, so the list's size would count
    // too many.
    return std::size_t(std::count_if(voices_.begin(), voices_.end(),
                                     [](const std::shared_ptr<SoundChannel>& v) { return v->isPlaying(); }));
}

}  // namespace rt
