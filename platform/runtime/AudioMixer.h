#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

class AudioOutput;
class Sound;
class SoundChannel;

// Mixes every playing voice, in float, into one stereo 44,100 Hz stream that an AudioOutput
// pulls from its own thread. Also keeps a log of what was started, for tests and the headless runner
// (the player turns it off: it would grow by one entry per sound for as long as a game runs).
class AudioMixer {
public:
    struct Started {
        std::string name;
        double volume;
        bool loop;
    };

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer of the current runtime context.
    static AudioMixer& instance();

    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double volume, bool loop);
    void stopAll();

    // Audio thread: fills `frames` interleaved stereo frames (always fills; silence when idle).
    void mix(float* out, std::size_t frames);

    // Replaces the output (nullptr: no output, sounds still "play" silently). An output that
    // cannot start is replaced by `fallback` (one that keeps real time silently, so voices still
    // finish and their channels report it); without a fallback the mixer runs without output.
    void setOutput(std::unique_ptr<AudioOutput> output, std::unique_ptr<AudioOutput> fallback = nullptr);
    // Replaces the output by the first of `choices` that starts, tried in order (none: no output).
    void setOutput(std::vector<std::unique_ptr<AudioOutput>> choices);

    bool hasOutput() const;

    std::vector<Started> startedLog() const;
    void clearStartedLog();
    // Whether started sounds are logged (they are unless turned off); turning it off clears the log.
    void keepStartedLog(bool keep);
    std::size_t activeVoices() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SoundChannel>> voices_;
    std::vector<Started> started_;
    bool keepStarted_ = true;
    std::unique_ptr<AudioOutput> output_;
};

// A device the mixer's stream goes to. Implementations: a PulseAudio stream and the Qt audio sink
// (product), and a null output (no device, tests). start() returns false when no device is there;
// the mixer then runs without output, silently.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool start(AudioMixer& mixer) = 0;
    virtual void stop() = 0;
};

}  // namespace rt
