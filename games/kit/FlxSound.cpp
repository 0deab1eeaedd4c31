/*
 * Plays a sound through a mixer channel that play() creates and stop() lets go. Volume is pushed
 * to the channel, so a change to volume or mute reaches a playing sound only at the next update().
 * A finished channel stays in channel_, which is why playing() asks the channel itself.
 */
#include "kit/FlxSound.h"

#include "kit/FlxG.h"
#include "runtime/AudioMixer.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

namespace kit {

FlxSound::FlxSound(std::shared_ptr<const rt::Sound> sound, double volume, bool looped)
    : volume(volume), looped(looped), sound_(std::move(sound)) {}

// A sound dropped while playing plays on to its end: the mixer holds the channel.
FlxSound::~FlxSound() = default;

FlxSound& FlxSound::loadEmbedded(rt::AssetClass sound, bool looped) {
    // Ends the old channel before the sound is replaced; the new one stays silent until play().
    stop();
    this->looped = looped;
    sound_ = sound.name ? rt::Library::sound(sound) : nullptr;
    if (!sound_) FlxG::log(std::string("missing sound ") + (sound.name ? sound.name : "(none)"));
    return *this;
}

double FlxSound::audibleVolume() const { return FlxG::mute ? 0.0 : volume * FlxG::volume; }

void FlxSound::play(bool forceRestart) {
    if (!sound_) return;
    if (playing() && !forceRestart) return;
    stop();
    channel_ = rt::AudioMixer::instance().play(sound_, audibleVolume(), looped);
    // The lock succeeds only for an object owned by a std::shared_ptr. Others still play but are
    // not registered, so their owner must call update().
    if (auto self = weak_from_this().lock()) FlxG::registerSound(std::move(self));
}

void FlxSound::stop() {
    if (channel_) channel_->stop();
    channel_.reset();
}

void FlxSound::pause() {
    if (channel_) channel_->setPaused(true);
}

void FlxSound::resume() {
    if (channel_) channel_->setPaused(false);
}

void FlxSound::update() {
    if (channel_) channel_->setVolume(audibleVolume());
}

bool FlxSound::playing() const { return channel_ && channel_->isPlaying(); }

std::string FlxSound::name() const { return sound_ ? sound_->name() : std::string(); }

}  // namespace kit
