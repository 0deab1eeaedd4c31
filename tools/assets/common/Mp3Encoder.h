#pragma once
#include <cstdint>
#include <vector>

#include "common/SampleBuffer.h"

namespace assets {

// MP3 at 44,100 Hz through libmp3lame, constant bit rate. The first frame is a LAME info frame
// that records the encoder delay and padding, so that a gapless decoder (libmpg123 by default)
// gives back exactly the buffer's number of frames.
class Mp3Encoder {
public:
    // Throws std::runtime_error when the encoder fails.
    static std::vector<std::uint8_t> encode(const SampleBuffer& buffer, int kbps = 128);
};

}  // namespace assets
