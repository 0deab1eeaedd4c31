#pragma once
#include <QIODevice>

#include "runtime/Pcm16Mixdown.h"

namespace rt {

class AudioMixer;

// The mixer as an endless, sequential 16-bit stereo stream. Every read is filled completely
// (silence when nothing plays) and bytesAvailable() always reports data, so an audio sink reading
// from it is never starved or told the stream has ended.
class AudioMixerDevice : public QIODevice {
public:
    explicit AudioMixerDevice(AudioMixer& mixer);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Pcm16Mixdown mixdown_;
};

}  // namespace rt
