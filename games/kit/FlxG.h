#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/FlxKeyboard.h"
#include "kit/FlxMouse.h"
#include "runtime/Library.h"

namespace rt {
class Sound;
class Stage;
}  // namespace rt

namespace kit {

class FlxCamera;
class FlxGame;
class FlxSound;
class FlxState;

// The framework's globals. All game code runs on one thread; nothing here is locked.
class FlxG {
public:
    static constexpr std::uint32_t kDefaultBgColor = 0xFF000000;
    static constexpr double kDefaultVolume = 0.5;
    // FlxG::log keeps this many of the latest lines.
    static constexpr std::size_t kMaxLogLines = 200;

    static int width;             // logical screen size
    static int height;
    static std::uint32_t bgColor; // 0xAARRGGBB; reset by every state switch
    static double elapsed;        // seconds per logic step (0.016)
    static FlxState* state;       // the current state (nullptr before the first step)
    static bool debug;            // set before the game is placed on the stage: the debug overlay
    static bool mute;             // silences every sound from its next update
    static double volume;         // global volume 0..1
    static FlxMouse mouse;
    static FlxKeyboard keys;
    static rt::Stage* stage;      // the stage the game was placed on
    static FlxGame* game;
    static FlxCamera* camera;     // the camera whose buffer sprites draw into
    static std::shared_ptr<FlxSound> music;
    static std::vector<std::shared_ptr<FlxSound>> sounds;  // sounds playing, updated every step
    static std::vector<std::string> logLines;
    // FlxG::log copies its lines to standard error as well. Off unless the environment variable
    // kLogToStderrVariable is "1" when the program starts; the log otherwise stays in the game.
    static bool logToStderr;
    static constexpr const char* kLogToStderrVariable = "FLX_LOG_STDERR";

    // Takes effect at the start of the next step: the old state's members are destroyed, sounds
    // that do not survive are stopped, input, camera effects and bgColor are reset, then the new
    // state's create runs. Without a running game this does nothing.
    static void switchState(std::unique_ptr<FlxState> state);

    // A sound effect: not looped, stopped by the next state switch. Never nullptr; a missing
    // asset gives a silent sound and a log line.
    static std::shared_ptr<FlxSound> play(rt::AssetClass sound, double volume = 1);
    static std::shared_ptr<FlxSound> play(std::shared_ptr<const rt::Sound> sound, double volume = 1);
    // Music: looped, survives switches, replaces (stops) the current music.
    static void playMusic(rt::AssetClass sound, double volume = 1);
    static void playMusic(std::shared_ptr<const rt::Sound> sound, double volume = 1);
    static void playMusic(std::shared_ptr<FlxSound> music);

    // Fades the screen to `color` over `duration` seconds, then calls onComplete once; the screen
    // stays covered until the next state switch. A running fade is kept unless force is set.
    static void fade(std::uint32_t color = 0xFF000000, double duration = 1,
                     std::function<void()> onComplete = {}, bool force = false);

    // A line for the developer overlay (and standard error when logToStderr is on).
    static void log(const std::string& line);

    // Framework internals, called by FlxGame and FlxSound.
    static void resetGlobals(int width, int height);
    static void registerSound(std::shared_ptr<FlxSound> sound);
    static void updateSounds();
    // Holds every playing sound (the music too) where it is, and lets them go on (the game lost
    // and got back the focus).
    static void pauseSounds();
    static void resumeSounds();
    // Stops and forgets sounds; only those that do not survive unless `all`.
    static void destroySounds(bool all = false);
    static void resetInput();
};

}  // namespace kit
