#pragma once
#include <memory>
#include <string>

#include "runtime/Library.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace kit {

// One sound on the runtime's mixer. Its audible volume is volume x FlxG::volume, or 0 while
// FlxG::mute is on; it is worked out when the sound starts and at every update. Sounds held by a
// std::shared_ptr are updated by the framework every step while they play.
class FlxSound : public std::enable_shared_from_this<FlxSound> {
public:
    FlxSound() = default;
    explicit FlxSound(std::shared_ptr<const rt::Sound> sound, double volume = 1, bool looped = false);
    ~FlxSound();
    FlxSound(const FlxSound&) = delete;
    FlxSound& operator=(const FlxSound&) = delete;

    // Looks the asset up in the current library; a missing one leaves the sound silent and logs.
    FlxSound& loadEmbedded(rt::AssetClass sound, bool looped = false);

    double volume = 1;
    bool looped = false;
    // Kept playing across state switches.
    bool survive = false;

    // Starts the sound; a sound already playing restarts only when forceRestart is set.
    void play(bool forceRestart = false);
    void stop();
    // Holds the playing sound where it is; resume() goes on from there.
    void pause();
    void resume();
    // Applies the current volume, mute and global volume to the playing channel.
    void update();
    bool playing() const;
    bool hasSound() const { return sound_ != nullptr; }
    std::string name() const;
    // The mixer voice of the last play (nullptr before).
    std::shared_ptr<const rt::SoundChannel> channel() const { return channel_; }

private:
    double audibleVolume() const;

    std::shared_ptr<const rt::Sound> sound_;
    std::shared_ptr<rt::SoundChannel> channel_;
};

}  // namespace kit
