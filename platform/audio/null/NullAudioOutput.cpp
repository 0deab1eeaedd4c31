/*
 * Paces the mixer by the steady clock: about every 10 ms the thread works out how many frames are
 * due since it began and mixes the shortfall into a scratch buffer. The mixer is held by
 * reference, so it must live until stop has joined the thread.
 */
#include "NullAudioOutput.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "runtime/Sound.h"

namespace rt {

NullAudioOutput::~NullAudioOutput() { stop(); }

bool NullAudioOutput::start(AudioMixer& mixer) {
    stop();
    // stop leaves the flag set after ending a thread; without this reset the next one would end at
    // once.
    stopping_ = false;
    thread_ = std::thread([this, &mixer] { run(mixer); });
    return true;
}

void NullAudioOutput::stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NullAudioOutput::run(AudioMixer& mixer) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kChunk = 2048;
    std::vector<float> scratch(kChunk * 2);
    const auto begin = Clock::now();
    std::uint64_t pulled = 0;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; })) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin);
        // Counted from the beginning, not added up per wake, so late wakes and rounding do not
        // build up into drift.
        const std::uint64_t due = std::uint64_t(elapsed.count()) * Sound::kSampleRate / 1000000;
        // After a stall (a suspended machine) the missed time is skipped, as a device would.
        if (due - pulled > std::uint64_t(Sound::kSampleRate)) pulled = due - Sound::kSampleRate / 10;
        while (pulled < due) {
            // A shortfall of 5000 frames is mixed as 2048, 2048 and 904.
            const std::size_t frames = std::size_t(std::min<std::uint64_t>(kChunk, due - pulled));
            mixer.mix(scratch.data(), frames);
            pulled += frames;
        }
    }
}

}  // namespace rt
