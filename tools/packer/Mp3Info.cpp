#include "Mp3Info.h"

#include <mpg123.h>

#include <memory>
#include <stdexcept>

namespace packer {

namespace {

// Drops a leading ID3v2 tag and a trailing ID3v1 tag: the record holds MP3 frames only.
void stripId3(std::vector<std::uint8_t>& data) {
    if (data.size() >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
        std::size_t size = std::size_t(data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F);
        size += (data[5] & 0x10) ? 20 : 10;
        data.erase(data.begin(), data.begin() + std::min(size, data.size()));
    }
    if (data.size() >= 128 && data[data.size() - 128] == 'T' && data[data.size() - 127] == 'A' &&
        data[data.size() - 126] == 'G')
        data.resize(data.size() - 128);
}

}  // namespace

Mp3Info Mp3Info::read(std::vector<std::uint8_t> data, const std::string& name) {
    stripId3(data);
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> h(mpg123_new(nullptr, &err), &mpg123_delete);
    if (!h) throw std::runtime_error(name + ": mpg123 could not start");
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h.get());
    mpg123_format(h.get(), 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h.get()) != MPG123_OK || mpg123_feed(h.get(), data.data(), data.size()) != MPG123_OK)
        throw std::runtime_error(name + ": mpg123 could not take the data");

    Mp3Info info;
    int channels = 0;
    std::size_t bytes = 0;
    for (;;) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        std::size_t done = 0;
        int rc = mpg123_decode_frame(h.get(), &frame, &audio, &done);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int encoding = 0;
            mpg123_getformat(h.get(), &rate, &channels, &encoding);
            if (rate != 44100) throw std::runtime_error(name + ": not 44,100 Hz");
            continue;
        }
        if (rc == MPG123_OK) {
            bytes += done;
            continue;
        }
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
        throw std::runtime_error(name + ": not decodable MP3 (" + mpg123_strerror(h.get()) + ")");
    }
    if (channels == 0 || bytes == 0) throw std::runtime_error(name + ": holds no MP3 audio");
    info.stereo = channels == 2;
    info.sampleCount = static_cast<std::uint32_t>(bytes / (2 * channels));
    info.frames = std::move(data);
    return info;
}

}  // namespace packer
