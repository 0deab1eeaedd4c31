#include "common/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>
#include <stdexcept>

namespace assets {

SampleBuffer Mp3Decoder::decode(const std::vector<std::uint8_t>& mp3) {
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mh(mpg123_new(nullptr, &err), &mpg123_delete);
    if (!mh) throw std::runtime_error("cannot start the MP3 decoder");
    mpg123_param(mh.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(mh.get());
    mpg123_format(mh.get(), SampleBuffer::kSampleRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(mh.get()) != MPG123_OK) throw std::runtime_error("cannot open the MP3 feed");
    if (mpg123_feed(mh.get(), mp3.data(), mp3.size()) != MPG123_OK) throw std::runtime_error("cannot feed MP3 data");

    std::vector<float> samples;
    int channels = 0;
    std::vector<unsigned char> chunk(65536);
    for (;;) {
        std::size_t done = 0;
        const int rc = mpg123_read(mh.get(), chunk.data(), chunk.size(), &done);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int enc = 0;
            mpg123_getformat(mh.get(), &rate, &channels, &enc);
            if (rate != SampleBuffer::kSampleRate) throw std::runtime_error("MP3 is not at 44,100 Hz");
        }
        const float* f = reinterpret_cast<const float*>(chunk.data());
        samples.insert(samples.end(), f, f + done / sizeof(float));
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
        if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) throw std::runtime_error("MP3 data is broken");
    }
    if (channels != 1 && channels != 2) throw std::runtime_error("MP3 holds no audio");
    SampleBuffer out(channels, samples.size() / channels);
    for (std::size_t f = 0; f < out.frames(); ++f)
        for (int c = 0; c < channels; ++c) out.at(f, c) = samples[f * channels + c];
    return out;
}

}  // namespace assets
