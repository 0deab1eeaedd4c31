#pragma once
#include <atomic>
#include <memory>

namespace rt {

class Sound;

// One playing voice of the mixer. The game thread sets the volume and stops it; the audio
// thread reads the volume and advances the position.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<const Sound> sound, double volume, bool loop);

    const Sound& sound() const { return *sound_; }
    bool looping() const { return loop_; }

    void setVolume(double volume) { volume_.store(float(volume)); }
    double volume() const { return volume_.load(); }
    void stop() { stopped_.store(true); }
    // A paused voice adds nothing and keeps its position; it still counts as playing.
    void setPaused(bool paused) { paused_.store(paused); }
    bool paused() const { return paused_.load(); }
    // False once stopped or, when not looping, once the end was reached.
    bool isPlaying() const { return !stopped_.load() && !finished_.load(); }
    // Frames played so far (wraps when looping).
    std::size_t position() const { return position_.load(); }

    // Audio side: adds this voice's next `frames` stereo frames into `out`, scaled by its volume.
    void mixInto(float* out, std::size_t frames);

private:
    std::shared_ptr<const Sound> sound_;
    bool loop_;
    std::atomic<float> volume_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> paused_{false};
    std::atomic<std::size_t> position_{0};
};

}  // namespace rt
