#pragma once
#include <QMetaObject>

#include "AudioMixer.h"

class QAudioSink;
class QObject;
class QThread;

namespace rt {

class AudioMixerDevice;

// The product's output: a QAudioSink in pull mode on a thread of its own, 44,100 Hz 16-bit stereo,
// with a 50 ms buffer set before it starts (Qt 6.4's PulseAudio default of 2 s would delay every
// sound). start() fails, without waiting or showing anything, when the machine has no audio device
// or no application object exists. The sink is also shut down when the application is about to
// quit, before Qt's own audio globals go away.
class QtAudioOutput : public AudioOutput {
public:
    static constexpr int kBufferMilliseconds = 50;

    ~QtAudioOutput() override;
    bool start(AudioMixer& mixer) override;
    void stop() override;

private:
    QThread* thread_ = nullptr;
    QObject* context_ = nullptr;  // lives in thread_; owns nothing
    QAudioSink* sink_ = nullptr;  // created, used and deleted in thread_
    AudioMixerDevice* device_ = nullptr;
    QMetaObject::Connection quitConnection_;
};

}  // namespace rt
