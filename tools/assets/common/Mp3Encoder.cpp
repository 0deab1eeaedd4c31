/*
 * Encodes a whole buffer through LAME in one go. The order is fixed: settings, lame_init_params(),
 * samples, flush, and only then the info frame, whose totals are not known earlier.
 */
#include "common/Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace assets {

std::vector<std::uint8_t> Mp3Encoder::encode(const SampleBuffer& buffer, int kbps) {
    // The deleter closes the encoder on every way out, including the throws below.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
    const int channels = buffer.channels();
    lame_set_in_samplerate(lame.get(), SampleBuffer::kSampleRate);
    lame_set_out_samplerate(lame.get(), SampleBuffer::kSampleRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);  // the info frame that carries delay and padding
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("MP3 encoder refused its settings");

    const std::size_t frames = buffer.frames();
    std::vector<float> left(frames), right(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        left[f] = buffer.at(f, 0);
        // For mono, channels - 1 is 0, so both inputs hold the same samples.
        right[f] = buffer.at(f, channels - 1);
    }

    // Worst case from lame.h: 1.25 x samples + 7200 bytes per call.
    std::vector<std::uint8_t> out(frames + frames / 4 + 7200 + 16384);
    // LAME holds some samples back, so a short buffer may yield 0 bytes here; only a negative
    // result is an error.
    int written = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), int(frames),
                                                out.data(), int(out.size()));
    if (written < 0) throw std::runtime_error("MP3 encoding failed");
    // Pushes out the held samples, writing straight after the bytes already there.
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, int(out.size()) - written);
    if (flushed < 0) throw std::runtime_error("MP3 encoding failed at the end");
    out.resize(std::size_t(written + flushed));

    // The encoder left room for the info frame at the start; fill it in now that the totals are known.
    std::vector<std::uint8_t> tag(8192);
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // Size 0 means that no info frame was made; one longer than the output would make the copy
    // below run past its end.
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("MP3 info frame missing");
    // Overwrites the reserved first frame instead of inserting one, so the length stays the same.
    std::copy(tag.begin(), tag.begin() + long(tagSize), out.begin());
    return out;
}

}  // namespace assets
