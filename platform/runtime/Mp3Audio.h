#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// MP3 data decoded with libmpg123 as the stream holds it: its own sample rate and channel count,
// 16-bit samples scaled to [-1, 1), interleaved. The program's one MP3 decoder: sounds use it at
// load, the movie packer to count a sound's samples, the asset makers to check their encoding.
struct Mp3Audio {
    long sampleRate = 0;
    int channels = 0;            // 1 or 2
    std::vector<float> samples;  // `channels` values a frame

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }

    // Nullopt, with *error set, when the data does not decode, holds no audio, or holds more than
    // `maxFrames` frames. A stream whose rate is not `requiredRate` (when not 0) is refused as
    // soon as its format is known.
    static std::optional<Mp3Audio> decode(const std::uint8_t* data, std::size_t size, std::string* error,
                                          long requiredRate = 0, std::size_t maxFrames = SIZE_MAX);
};

}  // namespace rt
