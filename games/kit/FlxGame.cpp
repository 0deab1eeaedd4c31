/*
 * Runs a game from stage events to finished picture: events feed the input state as they arrive,
 * step() advances the logic by one fixed slice, and render() paints the result into the camera
 * buffer. A state handed to requestState waits in requested_ until the next step() swaps it in, so
 * a state that asks for a switch during its own update is not destroyed under its own feet. The
 * FlxG globals point into the running game, which is why the constructor fills them and the
 * destructor clears them. step() does nothing until addedToStage has set the stage and started_.
 */
#include "kit/FlxGame.h"

#include <algorithm>
#include <cmath>

#include "kit/DebugOverlay.h"
#include "kit/FlxG.h"
#include "kit/FlxState.h"
#include "kit/PauseNotice.h"
#include "kit/VolumeTray.h"
#include "runtime/BitmapDrawer.h"
#include "runtime/Stage.h"

namespace kit {

// A gameFramerate of 30 gives stepMs_ 33 and FlxG::elapsed 0.033. Rates and zoom below 1 are
// raised to 1, which also keeps the division away from zero.
FlxGame::FlxGame(int gameSizeX, int gameSizeY, StateFactory initialState, int zoom, int gameFramerate,
                 int flashFramerate, bool useSystemCursor)
    : stepMs_(1000 / std::max(1, gameFramerate)),
      flashFramerate_(std::max(1, flashFramerate)),
      useSystemCursor_(useSystemCursor),
      initialState_(std::move(initialState)),
      camera_(gameSizeX, gameSizeY, std::max(1, zoom)) {
    FlxG::resetGlobals(gameSizeX, gameSizeY);
    FlxG::elapsed = stepMs_ / 1000.0;
    FlxG::game = this;
    FlxG::camera = &camera_;
    tray_ = std::make_unique<VolumeTray>();
    pauseNotice_ = std::make_unique<PauseNotice>(gameSizeX);
}

// The listeners go first because their handlers capture this. The current state gets destroy()
// while the globals are still set; a state still waiting in requested_ never had create() run, so
// it is released without destroy().
FlxGame::~FlxGame() {
    listeners_.clear();
    if (state_) state_->destroy();
    state_.reset();
    requested_.reset();
    // If another game has been constructed since, the globals belong to that one and are left
    // alone.
    if (FlxG::game == this) {
        FlxG::destroySounds(true);
        FlxG::game = nullptr;
        FlxG::camera = nullptr;
        FlxG::state = nullptr;
        FlxG::stage = nullptr;
    }
}

void FlxGame::addedToStage(rt::Stage& stage) {
    FlxG::stage = &stage;
    using Type = rt::Stage::EventType;
    // Registered first, so the framework's input state is current before any game listener runs.
    // A press or release samples the pointer again where it happened: the buttons and the games'
    // own handlers judge it there, not where the pointer was at the start of the last step.
    listeners_.emplace_back(stage, Type::MouseDown, [this](const rt::StageEvent& e) {
        FlxG::mouse.samplePosition(e.stageX, e.stageY, camera_.zoom);
        FlxG::mouse.handleMouseDown();
    });
    listeners_.emplace_back(stage, Type::MouseUp, [this](const rt::StageEvent& e) {
        FlxG::mouse.samplePosition(e.stageX, e.stageY, camera_.zoom);
        FlxG::mouse.handleMouseUp();
    });
    listeners_.emplace_back(stage, Type::KeyDown, [](const rt::StageEvent& e) { FlxG::keys.handleKeyDown(e.keyCode); });
    listeners_.emplace_back(stage, Type::KeyUp, [this](const rt::StageEvent& e) { onKeyUp(e.keyCode); });
    listeners_.emplace_back(stage, Type::Deactivate, [](const rt::StageEvent&) { FlxG::pauseSounds(); });
    listeners_.emplace_back(stage, Type::Activate, [](const rt::StageEvent&) { FlxG::resumeSounds(); });
    if (FlxG::debug) overlay_ = std::make_unique<DebugOverlay>(camera_.buffer.width());
    started_ = true;
}

// A second request before the next step replaces the first, whose state is released without
// create() or destroy() having run.
void FlxGame::requestState(std::unique_ptr<FlxState> state) { requested_ = std::move(state); }

void FlxGame::onKeyUp(int keyCode) {
    FlxG::keys.handleKeyUp(keyCode);
    switch (keyCode) {
        case rt::Key::Backquote:
        case rt::Key::Backslash:
            if (overlay_) overlay_->toggle();
            return;
        case rt::Key::Zero:
            FlxG::mute = !FlxG::mute;
            break;
        case rt::Key::Minus:
        case rt::Key::NumpadMinus:
            FlxG::mute = false;
            // Rounding to whole tenths stops repeated presses from gathering floating-point error:
            // 0.5 gives round(5 - 1) / 10 = 0.4. At 0 the sum gives -0.1, which is raised to 0.
            FlxG::volume = std::max(0.0, std::round(FlxG::volume * 10 - 1) / 10);
            break;
        case rt::Key::Plus:
        case rt::Key::NumpadPlus:
            FlxG::mute = false;
            FlxG::volume = std::min(1.0, std::round(FlxG::volume * 10 + 1) / 10);
            break;
        default:
            return;
    }
    tray_->show();
}

// Needs requested_ to be set, as the new state is used without a null check. Input, effects,
// sounds and background are cleared before create(), so what the new state sets up there is kept.
void FlxGame::switchState() {
    camera_.stopFX();
    FlxG::resetInput();
    FlxG::destroySounds();
    if (state_) state_->destroy();
    // The move leaves requested_ empty, so a request made inside create() waits for the next step.
    state_ = std::move(requested_);
    FlxG::bgColor = FlxG::kDefaultBgColor;
    FlxG::state = state_.get();
    state_->create();
}

void FlxGame::step() {
    if (!started_ || (FlxG::stage && !FlxG::stage->focused())) return;
    ++stepCount_;
    // The factory is asked only while no state is current or pending, so a state requested before
    // the first step takes the place of the initial one.
    if (!state_ && !requested_ && initialState_) requested_ = initialState_();
    if (requested_) switchState();
    FlxG::elapsed = stepMs_ / 1000.0;
    // Input is aged before the state updates, so a press that arrived since the last step reads as
    // just pressed in this update.
    FlxG::mouse.update(FlxG::stage->mouseX(), FlxG::stage->mouseY(), camera_.zoom);
    FlxG::keys.update();
    FlxG::updateSounds();
    if (state_) state_->update();
    camera_.update();
    tray_->update();
}

void FlxGame::render() {
    // A frame that repeats the last one draws nothing (FlxCamera); one whose held-back pictures
    // changed under it is drawn again from the start.
    camera_.beginFrame();
    drawFrame();
    if (camera_.endFrame()) return;
    // The same draws again: the kept samples do not take them for pictures drawn twice.
    const rt::SpriteRasterCache::Repeat repeat(rt::BitmapDrawer::rasterCache());
    camera_.beginFrame(false);
    drawFrame();
    // The second result is not checked, so a frame is drawn at most twice.
    camera_.endFrame();
}

// Later calls paint over earlier ones: camera effects cover the game, but the volume tray, debug
// overlay and pause notice stay on top of them.
void FlxGame::drawFrame() {
    camera_.fill(FlxG::bgColor);
    if (state_) state_->draw();
    camera_.drawFX();
    tray_->draw(camera_);
    if (overlay_) overlay_->draw(camera_);
    if (FlxG::stage && !FlxG::stage->focused()) pauseNotice_->draw(camera_);
}

bool FlxGame::debugOverlayVisible() const { return overlay_ && overlay_->visible(); }
bool FlxGame::volumeTrayVisible() const { return tray_->visible(); }

}  // namespace kit
