#pragma once
#include <cstdint>
#include <vector>

#include "common/SampleBuffer.h"

namespace assets {

// Decodes MP3 data with the runtime's decoder (rt::Mp3Audio), for checking what the encoder made.
class Mp3Decoder {
public:
    // Throws std::runtime_error on data it cannot decode.
    static SampleBuffer decode(const std::vector<std::uint8_t>& mp3);
};

}  // namespace assets
