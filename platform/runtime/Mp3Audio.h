#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// MP3 data decoded with libmpg123 as the stream holds it: its own sample rate and channel count,
// 16-bit samples scaled to [-1, 1), interleaved. The program's one MP3 decoder: sounds use it at
// load (in pieces, as 16-bit samples), the movie packer to count a sound's samples, the asset
// makers to check their encoding. It lives in Mpg123Decoder.cpp, which a browser build leaves out.
struct Mp3Audio {
    long sampleRate = 0;
    int channels = 0;            // 1 or 2
    std::vector<float> samples;  // `channels` values a frame

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }

    // Receives a stream as it is decoded: its format once, before any samples, then the samples in
    // pieces (`frames` frames of `channels` interleaved 16-bit values each).
    struct Sink {
        std::function<void(long rate, int channels)> format;
        std::function<void(const std::int16_t* samples, std::size_t frames)> samples;
    };

    // False, with *error set, when the data does not decode, holds no audio, or holds more than
    // `maxFrames` frames; the sink may have had part of it by then. A stream whose rate is not
    // `requiredRate` (when not 0), or whose channel count changes, is refused as soon as its
    // format is known.
    static bool decode(const std::uint8_t* data, std::size_t size, const Sink& sink, std::string* error,
                       long requiredRate = 0, std::size_t maxFrames = SIZE_MAX);
    // The whole stream at once; nullopt, with *error set, on the same faults.
    static std::optional<Mp3Audio> decode(const std::uint8_t* data, std::size_t size, std::string* error,
                                          long requiredRate = 0, std::size_t maxFrames = SIZE_MAX);
};

}  // namespace rt
