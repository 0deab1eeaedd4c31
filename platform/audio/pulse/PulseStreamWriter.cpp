/*
 * Moves mixed frames from the mixer into buffers the stream lends. Both public calls go through
 * one loop that borrows a buffer, mixes into it, lets a shape function alter it and hands it back.
 * answer() passes a shape that does nothing, fadeOut() a falling ramp.
 */
#include "PulseStreamWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rt {

PulseStreamWriter::PulseStreamWriter(AudioMixer& mixer) : mixdown_(mixer) {}

template <typename Shape>
std::size_t PulseStreamWriter::write(Stream& stream, std::size_t requested, Shape shape) {
    // Rounded down to whole 4-byte frames, so 10 requested bytes become 8.
    std::size_t left = requested / kFrameBytes * kFrameBytes;
    std::size_t written = 0;
    while (left > 0) {
        std::size_t bytes = left;
        void* buffer = stream.lend(bytes);
        // The lent size is capped and rounded again, since the stream may lend another size than
        // asked; a buffer under one frame ends the loop.
        bytes = std::min(bytes, left) / kFrameBytes * kFrameBytes;
        if (!buffer || bytes == 0) break;
        const std::size_t frames = bytes / kFrameBytes;
        mixdown_.read(buffer, frames);
        shape(static_cast<unsigned char*>(buffer), frames, written / kFrameBytes);
        if (!stream.write(buffer, bytes)) break;
        written += bytes;
        left -= bytes;
    }
    return written;
}

std::size_t PulseStreamWriter::answer(Stream& stream, std::size_t requested) {
    return write(stream, requested, [](unsigned char*, std::size_t, std::size_t) {});
}

std::size_t PulseStreamWriter::fadeOut(Stream& stream, std::size_t frames) {
    // A straight line from full level down to zero at the last frame.
    const auto ramp = [frames](unsigned char* buffer, std::size_t count, std::size_t before) {
        for (std::size_t i = 0; i < count * 2; ++i) {
            const std::size_t frame = before + i / 2;
            // With 441 frames, frame 0 has gain 440/440 and frame 440 has 0. A single frame is
            // silenced, avoiding a division by zero.
            const double gain = frames > 1 ? double(frames - 1 - frame) / double(frames - 1) : 0.0;
            std::int16_t sample;
            std::memcpy(&sample, buffer + i * sizeof sample, sizeof sample);
            sample = std::int16_t(double(sample) * gain);
            std::memcpy(buffer + i * sizeof sample, &sample, sizeof sample);
        }
    };
    return write(stream, frames * kFrameBytes, ramp);
}

}  // namespace rt
