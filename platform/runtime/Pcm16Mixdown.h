#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

class AudioMixer;

// The mixer's stream in the device format: each read mixes the next frames in float, a chunk at a
// time, and converts them to interleaved 16-bit stereo (silence when nothing plays). Used from one
// audio thread at a time.
class Pcm16Mixdown {
public:
    explicit Pcm16Mixdown(AudioMixer& mixer);

    // Fills `frames` stereo frames at `out` (any alignment).
    void read(void* out, std::size_t frames);

private:
    AudioMixer& mixer_;
    std::vector<float> mixed_;
    std::vector<std::int16_t> pcm_;
};

}  // namespace rt
