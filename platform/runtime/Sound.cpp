/*
 * Keeps 16-bit samples in a fixed table of blocks that one writer fills while others read.
 * append() copies samples in and then raises ready_; finish() sets complete_ and wakes callers
 * waiting in frames(). mixInto() and sample() take no lock, so callers must stay below the
 * published frame count.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace rt {

std::shared_ptr<Sound> Sound::fromSamples(const std::vector<float>& interleavedStereo, std::string name) {
    std::shared_ptr<Sound> sound(new Sound(std::move(name)));
    const std::size_t frames = std::min(interleavedStereo.size() / 2, kMaxFrames);
    std::vector<std::int16_t> samples(frames * 2);
    // 1.0 scales to 32768 and is clamped to 32767, while -1.0 fits as -32768. An odd trailing
    // value is dropped.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::lrint(std::clamp(interleavedStereo[i] * 32768.0f, -32768.0f, 32767.0f)));
    sound->setChannels(2);
    sound->append(samples.data(), frames);
    sound->trimLastBlock();
    sound->finish();
    return sound;
}

// 26,460,000 frames at 32,768 a block need 808 slots, which stay null until append() reaches them.
Sound::Sound(std::string name) : name_(std::move(name)), blocks_((kMaxFrames + kBlockFrames - 1) / kBlockFrames) {}

Sound::~Sound() = default;

void Sound::append(const std::int16_t* samples, std::size_t frames) {
    const std::size_t channels = std::size_t(channels_.load(std::memory_order_relaxed));
    std::size_t at = ready_.load(std::memory_order_relaxed);
    while (frames > 0) {
        std::unique_ptr<std::int16_t[]>& block = blocks_[at / kBlockFrames];
        // Sized by the current channel count, which must therefore be set before the first append.
        if (!block) block.reset(new std::int16_t[kBlockFrames * channels]);
        const std::size_t offset = at % kBlockFrames, run = std::min(frames, kBlockFrames - offset);
        std::copy_n(samples, run * channels, block.get() + offset * channels);
        samples += run * channels;
        frames -= run;
        at += run;
        // Stored after the copy, so a reader that acquires this count also sees the block and
        // samples below it.
        ready_.store(at, std::memory_order_release);
    }
}

void Sound::trimLastBlock() {
    const std::size_t ready = framesReady(), used = ready % kBlockFrames;
    // The last block is full or there are no frames, so there is nothing to shrink.
    if (used == 0) return;
    const std::size_t channels = std::size_t(channels_.load(std::memory_order_relaxed));
    std::unique_ptr<std::int16_t[]>& last = blocks_[ready / kBlockFrames];
    std::unique_ptr<std::int16_t[]> exact(new std::int16_t[used * channels]);
    std::copy_n(last.get(), used * channels, exact.get());
    last = std::move(exact);
}

void Sound::finish() {
    {
        // Without the lock, the store and notify could fall between a waiter's test and its sleep,
        // leaving frames() blocked.
        std::lock_guard lock(mutex_);
        complete_.store(true, std::memory_order_release);
    }
    finished_.notify_all();
}

std::size_t Sound::frames() const {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return complete(); });
    return framesReady();
}

float Sound::sample(std::size_t frame, int channel) const {
    const std::size_t channels = std::size_t(channels_.load(std::memory_order_acquire));
    const std::int16_t* block = blocks_[frame / kBlockFrames].get();
    return block[(frame % kBlockFrames) * channels + std::size_t(channels == 2 && channel == 1)] / 32768.0f;
}

void Sound::mixInto(float* out, std::size_t from, std::size_t count, float scale) const {
    const std::size_t channels = std::size_t(channels_.load(std::memory_order_acquire));
    scale /= 32768.0f;
    while (count > 0) {
        // A run stops at the block's end: 20 frames from 32,760 mix as 8, then 12.
        const std::size_t offset = from % kBlockFrames, run = std::min(count, kBlockFrames - offset);
        const std::int16_t* in = blocks_[from / kBlockFrames].get() + offset * channels;
        if (channels == 2) {
            for (std::size_t i = 0; i < run * 2; ++i) out[i] += float(in[i]) * scale;
        } else {
            for (std::size_t i = 0; i < run; ++i) {
                const float v = float(in[i]) * scale;
                out[2 * i] += v;
                out[2 * i + 1] += v;
            }
        }
        out += run * 2;
        from += run;
        count -= run;
    }
}

std::size_t Sound::bytes() const {
    // A trimmed last block still counts as whole: 40,000 frames count as two blocks.
    const std::size_t blocks = (framesReady() + kBlockFrames - 1) / kBlockFrames;
    return blocks * kBlockFrames * std::size_t(channels()) * sizeof(std::int16_t);
}

}  // namespace rt
