/*
 * Strips the ID3 tags from an MP3 file's bytes, decodes the rest once to measure it, and returns
 * the frames still encoded.
 */
#include "Mp3Info.h"

#include <optional>
#include <stdexcept>

#include "runtime/Mp3Audio.h"
#include "runtime/Sound.h"

namespace packer {

namespace {

// Drops a leading ID3v2 tag and a trailing ID3v1 tag: the record holds MP3 frames only.
void stripId3(std::vector<std::uint8_t>& data) {
    if (data.size() >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
        // The length has seven bits in each byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        std::size_t size = std::size_t(data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F);
        // That length leaves out the 10-byte header and, if flagged, a 10-byte footer: 257 becomes
        // 267 or 277.
        size += (data[5] & 0x10) ? 20 : 10;
        // A length beyond the data empties it instead of erasing past the end.
        data.erase(data.begin(), data.begin() + std::min(size, data.size()));
    }
    if (data.size() >= 128 && data[data.size() - 128] == 'T' && data[data.size() - 127] == 'A' &&
        data[data.size() - 126] == 'G')
        data.resize(data.size() - 128);
}

}  // namespace

Mp3Info Mp3Info::read(std::vector<std::uint8_t> data, const std::string& name) {
    stripId3(data);
    std::string error;
    const std::optional<rt::Mp3Audio> audio = rt::Mp3Audio::decode(data.data(), data.size(), &error);
    if (!audio) throw std::runtime_error(name + ": " + error);
    if (audio->sampleRate != rt::Sound::kSampleRate)
        throw std::runtime_error(name + ": " + std::to_string(audio->sampleRate) + " Hz, not 44,100 Hz");
    Mp3Info info;
    info.stereo = audio->channels == 2;
    info.sampleCount = static_cast<std::uint32_t>(audio->frames());
    info.frames = std::move(data);
    return info;
}

}  // namespace packer
