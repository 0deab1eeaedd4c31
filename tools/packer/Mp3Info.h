#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace packer {

// What a DefineSound record needs to know about an MP3 file: its frames without ID3 tags, the
// channel count and the number of samples per channel, found by decoding it (rt::Mp3Audio).
struct Mp3Info {
    std::vector<std::uint8_t> frames;
    bool stereo = false;
    std::uint32_t sampleCount = 0;

    // Throws std::runtime_error when the data does not decode or its sample rate is not 44,100 Hz.
    static Mp3Info read(std::vector<std::uint8_t> data, const std::string& name);
};

}  // namespace packer
