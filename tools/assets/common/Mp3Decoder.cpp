/*
 * Runs the runtime's MP3 decoder and copies its samples into a SampleBuffer, turning failures into
 * exceptions.
 */
#include "common/Mp3Decoder.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/Mp3Audio.h"

namespace assets {

SampleBuffer Mp3Decoder::decode(const std::vector<std::uint8_t>& mp3) {
    std::string error;
    const std::optional<rt::Mp3Audio> audio = rt::Mp3Audio::decode(mp3.data(), mp3.size(), &error);
    if (!audio) throw std::runtime_error(error);
    // Nothing is resampled here, so another rate would change pitch and length.
    if (audio->sampleRate != SampleBuffer::kSampleRate)
        throw std::runtime_error("MP3 is at " + std::to_string(audio->sampleRate) + " Hz, not 44,100 Hz");
    SampleBuffer out(audio->channels, audio->frames());
    // Samples are interleaved: in stereo, frame 3 of channel 1 is at index 3 * 2 + 1 = 7.
    for (std::size_t f = 0; f < out.frames(); ++f)
        for (int c = 0; c < audio->channels; ++c) out.at(f, c) = audio->samples[f * std::size_t(audio->channels) + std::size_t(c)];
    return out;
}

}  // namespace assets
