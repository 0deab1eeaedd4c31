#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/FlxGame.h"
#include "kit/FlxState.h"
#include "player/HeadlessRunner.h"
#include "runtime/RuntimeContext.h"

namespace kittest {

// Colours of the test button picture's three frames.
constexpr std::uint32_t kButtonNormal = 0xFF808080;
constexpr std::uint32_t kButtonHighlight = 0xFF8080FF;
constexpr std::uint32_t kButtonPressed = 0xFF404040;
// Mute picture: frame 0 green (sound on), frame 1 red (muted).
constexpr std::uint32_t kMuteOff = 0xFF00FF00;
constexpr std::uint32_t kMuteOn = 0xFFFF0000;

// A state whose create and update run the given functions.
class ScriptedState : public kit::FlxState {
public:
    std::function<void(ScriptedState&)> onCreate;
    std::function<void(ScriptedState&)> onUpdate;

    void create() override {
        if (onCreate) onCreate(*this);
    }
    void update() override {
        kit::FlxState::update();
        if (onUpdate) onUpdate(*this);
    }
};

// Installs a library with the framework's media (button picture, default sprite, "system" font),
// the helpers' assets (mute frames, step-button pictures, button sounds, "HEAD" font) and two test
// sounds ("Assets_beep" 0.1 s, "Assets_music" 1 s); runs games headless.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A game of the given logical size at zoom 2 whose first state is `first`, on a headless
    // stage; nothing has stepped yet.
    rt::HeadlessRunner& start(std::unique_ptr<kit::FlxState> first, int width = 200, int height = 150,
                              bool debug = false);
    kit::FlxGame& game() { return static_cast<kit::FlxGame&>(runner_->root()); }

    // Names of the sounds started since the runner began.
    std::vector<std::string> soundNames() const;

    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives the runner
    std::unique_ptr<rt::HeadlessRunner> runner_;
};

}  // namespace kittest
