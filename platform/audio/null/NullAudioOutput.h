#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/AudioMixer.h"

namespace rt {

// The output of a machine without an audio device: pulls the mixer's stream at real-time pace on
// its own thread and discards it, so voices advance and finish as they would with a device.
class NullAudioOutput : public AudioOutput {
public:
    ~NullAudioOutput() override;
    bool start(AudioMixer& mixer) override;
    void stop() override;

private:
    void run(AudioMixer& mixer);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace rt
