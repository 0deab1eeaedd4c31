#pragma once
#include <cstddef>
#include <vector>

namespace rt {

class AudioMixer;

// The mixer's stream for the page's Web Audio output. A page has no audio thread that could run
// the mixer (no threads at all), so the page pulls: at every animation frame while the game runs
// it asks for the frames its audio clock needs next and hands them to its audio worklet. While
// the game is paused the page pulls nothing, so its sounds pause too.
class WebAudioStream {
public:
    // The most frames one pull returns (a long stall is not caught up all at once).
    static constexpr std::size_t kMaxFrames = 44100 / 4;

    explicit WebAudioStream(AudioMixer& mixer) : mixer_(mixer) {}

    // Mixes the next `frames` (at most kMaxFrames) interleaved stereo float frames; the pointer is
    // valid until the next pull.
    const float* pull(std::size_t frames);

private:
    AudioMixer& mixer_;
    std::vector<float> block_;
};

}  // namespace rt
