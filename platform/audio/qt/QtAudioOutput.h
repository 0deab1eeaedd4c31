#pragma once
#include <QByteArray>
#include <QMetaObject>

#include "runtime/AudioMixer.h"

class QAudioSink;
class QIODevice;
class QObject;
class QThread;
class QTimer;

namespace rt {

class AudioMixerDevice;

// The product's output where no PulseAudio server answers (PulseAudioOutput): a QAudioSink,
// 44,100 Hz 16-bit stereo, on a thread of its own, with a 120 ms buffer set before it starts
// (Qt 6.4's PulseAudio default of 2 s would delay every sound).
// PulseAudio splits that between the stream and the sink: about 80 ms are queued ahead, which
// rides out the feeding thread waiting for a core on a busy machine (50 ms, a quarter of that
// queued, dropped out under load), and a new sound is heard some 80-100 ms after it starts
// (bench/audio/record_check.sh measures both).
// The sink runs in push mode: every 20 ms all the room the sink reports free is filled from the
// mixer (silence when nothing plays). Of the ~80 ms queued ahead at least 60 ms remain at each
// feed; a shorter period only wakes the thread more often (200 times a second at 5 ms).
// Qt 6.4.2's PulseAudio sink in pull mode stalls for good with a small buffer: it reads one period, which stays below the stream's pre-buffering
// mark, so playback never starts and no further read comes.
// start() fails, without waiting or showing anything, when the machine has no audio device or no
// application object exists. The sink is also shut down when the application is about to quit,
// before Qt's own audio globals go away.
class QtAudioOutput : public AudioOutput {
public:
    static constexpr int kBufferMilliseconds = 120;
    static constexpr int kFeedMilliseconds = 20;

    ~QtAudioOutput() override;
    bool start(AudioMixer& mixer) override;
    void stop() override;

private:
    void feed();

    QThread* thread_ = nullptr;
    QObject* context_ = nullptr;  // lives in thread_; owns nothing
    // Created, used and deleted in thread_:
    QAudioSink* sink_ = nullptr;
    QIODevice* sinkInput_ = nullptr;  // owned by sink_
    AudioMixerDevice* stream_ = nullptr;
    QTimer* feeder_ = nullptr;
    QByteArray chunk_;
    QMetaObject::Connection quitConnection_;
};

}  // namespace rt
