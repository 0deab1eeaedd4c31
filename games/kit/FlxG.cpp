/*
 * Holds the framework's shared state as static members, with the calls that act on it. The play
 * calls wrap an asset or a sound in an FlxSound and start it; registerSound() puts a sound on the
 * list that is then updated, paused, resumed and stopped together, while music keeps a slot of its
 * own. State switches and fades are handed on to the game and the camera, and are dropped while
 * those are null.
 */
#include "kit/FlxG.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "kit/FlxCamera.h"
#include "kit/FlxGame.h"
#include "kit/FlxSound.h"
#include "kit/FlxState.h"
#include "runtime/Sound.h"

namespace kit {

int FlxG::width = 0;
int FlxG::height = 0;
std::uint32_t FlxG::bgColor = FlxG::kDefaultBgColor;
double FlxG::elapsed = 0;
FlxState* FlxG::state = nullptr;
bool FlxG::debug = false;
bool FlxG::mute = false;
double FlxG::volume = FlxG::kDefaultVolume;
FlxMouse FlxG::mouse;
FlxKeyboard FlxG::keys;
rt::Stage* FlxG::stage = nullptr;
FlxGame* FlxG::game = nullptr;
FlxCamera* FlxG::camera = nullptr;
std::shared_ptr<FlxSound> FlxG::music;
std::vector<std::shared_ptr<FlxSound>> FlxG::sounds;
std::vector<std::string> FlxG::logLines;

namespace {
bool environmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}
}  // namespace

// Read from the environment once, during static initialisation; resetGlobals() leaves it as it is.
bool FlxG::logToStderr = environmentFlag(FlxG::kLogToStderrVariable);

void FlxG::resetGlobals(int w, int h) {
    // Passing true stops the surviving sounds and the music as well, so nothing from before the
    // reset plays on.
    destroySounds(true);
    width = w;
    height = h;
    bgColor = kDefaultBgColor;
    elapsed = 0;
    state = nullptr;
    debug = false;
    mute = false;
    volume = kDefaultVolume;
    resetInput();
    stage = nullptr;
    logLines.clear();
}

void FlxG::switchState(std::unique_ptr<FlxState> next) {
    if (game && next) game->requestState(std::move(next));
}

std::shared_ptr<FlxSound> FlxG::play(rt::AssetClass sound, double vol) {
    auto s = std::make_shared<FlxSound>();
    s->loadEmbedded(sound);
    s->volume = vol;
    s->play();
    return s;
}

std::shared_ptr<FlxSound> FlxG::play(std::shared_ptr<const rt::Sound> sound, double vol) {
    auto s = std::make_shared<FlxSound>(std::move(sound), vol, false);
    s->play();
    return s;
}

void FlxG::playMusic(rt::AssetClass sound, double vol) {
    auto s = std::make_shared<FlxSound>();
    s->loadEmbedded(sound, true);
    s->volume = vol;
    playMusic(std::move(s));
}

void FlxG::playMusic(std::shared_ptr<const rt::Sound> sound, double vol) {
    playMusic(std::make_shared<FlxSound>(std::move(sound), vol, true));
}

void FlxG::playMusic(std::shared_ptr<FlxSound> next) {
    // The old music is stopped before its slot is overwritten; next is used without a check, so it
    // must not be null.
    if (music) music->stop();
    music = std::move(next);
    // Marked so that destroySounds(false) spares the music if it is also on the sounds list.
    music->survive = true;
    music->play();
}

void FlxG::fade(std::uint32_t color, double duration, std::function<void()> onComplete, bool force) {
    if (camera) camera->fade(color, duration, std::move(onComplete), force);
}

void FlxG::log(const std::string& line) {
    logLines.push_back(line);
    // Drops the oldest line once the limit is passed; as one line is added per call, removing one
    // is enough.
    if (logLines.size() > kMaxLogLines) logLines.erase(logLines.begin());
    if (logToStderr) std::cerr << line << '\n';
}

void FlxG::registerSound(std::shared_ptr<FlxSound> sound) {
    // A sound started again while still listed is not added twice, otherwise updateSounds() would
    // advance it twice per step.
    if (std::find(sounds.begin(), sounds.end(), sound) == sounds.end()) sounds.push_back(std::move(sound));
}

void FlxG::updateSounds() {
    // Sounds that no longer play leave the list first, which gives up its shared reference to
    // them; the rest are updated.
    std::erase_if(sounds, [](const std::shared_ptr<FlxSound>& s) { return !s->playing(); });
    for (auto& s : sounds) s->update();
}

void FlxG::pauseSounds() {
    for (auto& s : sounds) s->pause();
    if (music) music->pause();
}

void FlxG::resumeSounds() {
    for (auto& s : sounds) s->resume();
    if (music) music->resume();
}

void FlxG::destroySounds(bool all) {
    std::erase_if(sounds, [all](const std::shared_ptr<FlxSound>& s) {
        // With all false, a sound marked survive stays listed and keeps playing; the others are
        // stopped before they are removed.
        if (!all && s->survive) return false;
        s->stop();
        return true;
    });
    if (all && music) {
        music->stop();
        music.reset();
    }
}

void FlxG::resetInput() {
    mouse.reset();
    keys.reset();
}

}  // namespace kit
