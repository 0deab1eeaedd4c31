/*
 * Plays the mixer through a PulseAudio server. start runs libpulse's loop on its own thread and
 * connects a context, then a stream, under the loop's lock; from then on answerRequest passes the
 * server's requests to writer_ on that thread. The other callbacks only wake the waits in connect
 * and finishStream, which test their conditions again after each wake. stop also accepts a partly
 * built state, so start uses it to clean up after a failed connection.
 */
#include "PulseAudioOutput.h"

#include <pulse/pulseaudio.h>

#include <cerrno>
#include <cstdint>

#include "PulseStreamWriter.h"
#include "runtime/Sound.h"

namespace rt {

namespace {

constexpr pa_usec_t kDrainWaitMicroseconds = 400000;

// The division comes before the multiplication by kFrameBytes, so the result is a whole number of
// frames.
constexpr std::uint32_t bytesOf(int milliseconds) {
    return std::uint32_t(Sound::kSampleRate) * std::uint32_t(milliseconds) / 1000 * PulseStreamWriter::kFrameBytes;
}

// The libpulse stream as the writer sees it: buffers lent by the stream, written without a copy.
class LentBuffers : public PulseStreamWriter::Stream {
public:
    explicit LentBuffers(pa_stream* stream) : stream_(stream) {}

    // bytes goes in as the size wanted and comes back as the size lent, which may be smaller.
    void* lend(std::size_t& bytes) override {
        void* data = nullptr;
        if (pa_stream_begin_write(stream_, &data, &bytes) < 0 || !data) return nullptr;
        if (bytes < PulseStreamWriter::kFrameBytes) {
            // A lent buffer too small for one frame is given back, so that no begun write stays
            // open.
            pa_stream_cancel_write(stream_);
            return nullptr;
        }
        return data;
    }

    bool write(void* data, std::size_t bytes) override {
        return pa_stream_write(stream_, data, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0;
    }

private:
    pa_stream* stream_;
};

// These run on the loop's thread. The 0 means that the signal does not wait for the woken thread
// to respond.
void wakeContext(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }
void wakeStream(pa_stream*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }
void wakeDrained(pa_stream*, int, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

void answerRequest(pa_stream* stream, std::size_t bytes, void* writer) {
    LentBuffers buffers(stream);
    static_cast<PulseStreamWriter*>(writer)->answer(buffers, bytes);
}

// The end of a bounded wait on the loop's thread.
struct Deadline {
    pa_threaded_mainloop* loop;
    bool passed = false;
};

// The flag tells a timeout apart from other wakes, since all of them signal the same loop.
void passDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* deadline) {
    auto* d = static_cast<Deadline*>(deadline);
    d->passed = true;
    pa_threaded_mainloop_signal(d->loop, 0);
}

}  // namespace

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput() { stop(); }

bool PulseAudioOutput::start(AudioMixer& mixer) {
    stop();
    // Made before the stream, whose write callback gets a bare pointer to it.
    writer_ = std::make_unique<PulseStreamWriter>(mixer);
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return false;
    pa_threaded_mainloop_set_name(loop_, "sound output");
    if (pa_threaded_mainloop_start(loop_) < 0) {
        stop();
        return false;
    }
    pa_threaded_mainloop_lock(loop_);
    const bool connected = connect();
    pa_threaded_mainloop_unlock(loop_);
    // Called with the lock released, because stop waits for the loop's thread to end and that
    // thread needs the lock to get there.
    if (!connected) stop();
    return connected;
}

// With the loop's lock held: the context, then the stream, each waited for until ready or failed.
bool PulseAudioOutput::connect() {
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), program_invocation_short_name);
    if (!context_) return false;
    pa_context_set_state_callback(context_, wakeContext, loop_);
    // Without a running server this fails instead of starting one, and start returns false.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state)) return false;
        // The wait releases the lock while it sleeps and holds it again on return, so a state
        // change between the test and the wait is not missed.
        pa_threaded_mainloop_wait(loop_);
    }

    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(Sound::kSampleRate), 2};
    stream_ = pa_stream_new(context_, "game", &format, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, wakeStream, loop_);
    // Set before connecting, so that the first request for data already finds it.
    pa_stream_set_write_callback(stream_, answerRequest, writer_.get());
    pa_buffer_attr attributes;
    // The value -1 leaves a setting to the server; only the target length and the smallest request
    // are chosen here.
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = bytesOf(kLatencyMilliseconds);
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = bytesOf(kRequestMilliseconds);
    attributes.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return false;
    for (pa_stream_state_t state; (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
        if (!PA_STREAM_IS_GOOD(state)) return false;
        pa_threaded_mainloop_wait(loop_);
    }
    return true;
}

// With the loop's lock held: no more requests are answered; a short fade-out follows what is
// queued, and the stream closes once that has played (or the wait's bound has passed).
void PulseAudioOutput::finishStream() {
    // Removed first: a request answered later would put sound behind the fade-out.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        LentBuffers buffers(stream_);
        writer_->fadeOut(buffers, std::size_t(Sound::kSampleRate) * kFadeMilliseconds / 1000);
        Deadline deadline{loop_};
        // Bounds the wait at 400 ms, so a server that stops responding cannot hold up stop for
        // good.
        pa_time_event* guard = pa_context_rttime_new(context_, pa_rtclock_now() + kDrainWaitMicroseconds, passDeadline, &deadline);
        pa_operation* drain = pa_stream_drain(stream_, wakeDrained, loop_);
        // Ends when the drain could not be started, has finished, has run out of time, or the
        // stream has failed.
        while (drain && pa_operation_get_state(drain) == PA_OPERATION_RUNNING && !deadline.passed &&
               PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
            pa_threaded_mainloop_wait(loop_);
        if (drain) {
            // Cancelled so that wakeDrained is not called for it later.
            if (pa_operation_get_state(drain) == PA_OPERATION_RUNNING) pa_operation_cancel(drain);
            pa_operation_unref(drain);
        }
        // The timer points at the local deadline, so it must be gone before this block ends.
        if (guard) pa_threaded_mainloop_get_api(loop_)->time_free(guard);
    }
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
}

void PulseAudioOutput::stop() {
    if (loop_) {
        pa_threaded_mainloop_lock(loop_);
        if (stream_) {
            finishStream();
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        if (context_) {
            // Unset first, so that the disconnection does not call wakeContext.
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
    // Freed last, once no loop thread is left that could call answerRequest with it.
    writer_.reset();
}

}  // namespace rt
