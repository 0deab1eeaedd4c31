#pragma once
#include <memory>

#include "runtime/AudioMixer.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace rt {

class PulseStreamWriter;

// The product's output where a PulseAudio server runs: one 44,100 Hz 16-bit stereo stream, written
// from the server's own requests on libpulse's thread ("sound output"), with no timer of ours.
// The stream asks for 120 ms in all, which the server splits between the sink (about 20 ms) and
// the stream's queue (100 ms), and for more whenever 40 ms of room are free: the thread wakes 25
// times a second. A sound is heard some 80-120 ms after it starts (the wait for the next request,
// then what is queued ahead of it), and at each request 60 ms are still queued before the sink's
// 20, which rides out the thread waiting for a core on a busy machine
// (bench/audio/record_check.sh measures both). A shorter total or a larger request did not suit
// the server: it then asks 40-50 times a second, and its sink wakes more often too.
// start() fails at once, waiting for nothing, when no server can be reached (it never starts
// one); the player then tries the Qt sink. stop() ends the stream faded out, after what was
// queued has played (a bounded wait, at most a few hundred milliseconds).
class PulseAudioOutput : public AudioOutput {
public:
    static constexpr int kLatencyMilliseconds = 120;
    static constexpr int kRequestMilliseconds = 40;
    static constexpr int kFadeMilliseconds = 10;

    PulseAudioOutput();
    ~PulseAudioOutput() override;
    bool start(AudioMixer& mixer) override;
    void stop() override;

private:
    bool connect();
    void finishStream();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::unique_ptr<PulseStreamWriter> writer_;
};

}  // namespace rt
