#pragma once
#include <cstddef>

#include "runtime/Pcm16Mixdown.h"

namespace rt {

class AudioMixer;

// Answers the sound server's requests for more of the stream with the mixer's next frames, as
// 16-bit stereo, mixed straight into the buffers the stream lends (no copy of ours in between).
// Called on the stream's own thread; takes only the mixer's lock, briefly, and never waits.
class PulseStreamWriter {
public:
    static constexpr std::size_t kFrameBytes = 4;

    // What the writer writes to: the libpulse stream, or a recording in tests.
    class Stream {
    public:
        virtual ~Stream() = default;
        // A buffer of at most `bytes` (set to its size, which may be smaller), or nullptr.
        virtual void* lend(std::size_t& bytes) = 0;
        // Queues the first `bytes` of the buffer lent last; false when the stream refuses them.
        virtual bool write(void* data, std::size_t bytes) = 0;
    };

    explicit PulseStreamWriter(AudioMixer& mixer);

    // Writes `requested` bytes' worth of whole frames, in as many buffers as the stream lends for
    // them; returns the bytes written.
    std::size_t answer(Stream& stream, std::size_t requested);
    // Writes the mixer's next `frames` frames faded out to silence, so that a stream closed after
    // them ends without a click; returns the bytes written.
    std::size_t fadeOut(Stream& stream, std::size_t frames);

private:
    // Writes whole frames up to `requested` bytes; `shape` adjusts each buffer's frames after
    // mixing, given the buffer, its frame count and the frames written before it.
    template <typename Shape>
    std::size_t write(Stream& stream, std::size_t requested, Shape shape);

    Pcm16Mixdown mixdown_;
};

}  // namespace rt
