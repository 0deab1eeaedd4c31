/*
 * Turns the page's calls into logic steps, stage events and RGBA pictures for one root at a time.
 * play() puts the root on a new stage and draws at once. After that animationFrame() decides
 * whether a frame is due, frame() runs the steps StepClock grants, and draw() enlarges and
 * converts the screen. Pointer and key calls go to the stage directly, without waiting for a
 * frame.
 */
#include "WebPlayer.h"

#include <algorithm>

#include "runtime/ScaleNearest.h"
#include "runtime/StageRoot.h"

namespace rt {
namespace {

// One premultiplied 0xAARRGGBB pixel as straight R, G, B, A bytes, rounded as Qt rounds them when
// it saves a screen (c * 255 / a, to nearest), so that a canvas and a saved PNG hold the same bytes.
void toRgba(std::uint32_t p, std::uint8_t* out) {
    const std::uint32_t a = p >> 24;
    std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a == 0) {
        r = g = b = 0;
    } else if (a != 255) {
        // Division by alpha in 16.16 fixed point: alpha 128 and red 64 give 64 * 130561, which
        // rounds to 128. Even 255 * 0x00FF00FF plus the rounding term fits in 32 bits.
        const std::uint32_t inverse = 0x00FF00FFu / a;
        r = std::min<std::uint32_t>(255, (r * inverse + 0x8000) >> 16);
        g = std::min<std::uint32_t>(255, (g * inverse + 0x8000) >> 16);
        b = std::min<std::uint32_t>(255, (b * inverse + 0x8000) >> 16);
    }
    out[0] = std::uint8_t(r);
    out[1] = std::uint8_t(g);
    out[2] = std::uint8_t(b);
    out[3] = std::uint8_t(a);
}

}  // namespace

WebPlayer::WebPlayer() = default;

WebPlayer::~WebPlayer() {
    root_.reset();
    stage_.reset();
}

void WebPlayer::play(std::unique_ptr<StageRoot> root, int stageWidth, int stageHeight) {
    // The old root goes before the stage it was placed on is replaced.
    root_.reset();
    stage_ = std::make_unique<Stage>(stageWidth, stageHeight);
    root_ = std::move(root);
    if (!root_) return;
    clock_ = StepClock(root_->stepMilliseconds());
    lastFrame_ = -1;
    root_->addedToStage(*stage_);
    root_->render();
    draw();
}

bool WebPlayer::animationFrame(double nowMilliseconds) {
    if (!root_) return false;
    // The first call after play() only records the time, as there is no earlier frame to measure
    // from.
    if (lastFrame_ < 0) {
        lastFrame_ = nowMilliseconds;
        return false;
    }
    const double interval = 1000.0 / std::max(1, root_->frameRate());
    const double elapsed = nowMilliseconds - lastFrame_;
    // At 30 frames a second the interval is 33.3 ms, so a frame may come from 29.3 ms on; a 60 Hz
    // display then draws at its second refresh even if that comes slightly early.
    if (elapsed < interval - kFrameSlack) return false;
    lastFrame_ = nowMilliseconds;
    if (paused()) return false;  // the time passing while paused is dropped
    frame(elapsed);
    return true;
}

void WebPlayer::frame(double elapsedMilliseconds) {
    if (!root_ || paused()) return;
    const int steps = clock_.advance(elapsedMilliseconds);
    for (int i = 0; i < steps && root_; ++i) root_->step();
    root_->render();
    draw();
}

void WebPlayer::step(int count) {
    for (int i = 0; i < count && root_; ++i) root_->step();
}

void WebPlayer::draw() {
    // Needs root_ to be set; a zoom below 1 counts as 1.
    scaleNearest(root_->screen(), std::max(1, root_->zoom()), enlarged_);
    const std::size_t count = std::size_t(enlarged_.width()) * std::size_t(enlarged_.height());
    picture_.resize(count * 4);
    const std::uint32_t* pixels = enlarged_.pixels();
    for (std::size_t i = 0; i < count; ++i) toRgba(pixels[i], &picture_[i * 4]);
    ++framesDrawn_;
}

void WebPlayer::pointerMove(double x, double y) {
    if (stage_) stage_->dispatch(Stage::EventType::MouseMove, {x, y});
}

void WebPlayer::pointerDown(double x, double y, int button) {
    if (stage_ && button == kLeftButton) stage_->dispatch(Stage::EventType::MouseDown, {x, y});
}

void WebPlayer::pointerUp(double x, double y, int button) {
    if (stage_ && button == kLeftButton) stage_->dispatch(Stage::EventType::MouseUp, {x, y});
}

bool WebPlayer::keyDown(int keyCode) { return dispatchKey(Stage::EventType::KeyDown, keyCode); }

bool WebPlayer::keyUp(int keyCode) { return dispatchKey(Stage::EventType::KeyUp, keyCode); }

bool WebPlayer::dispatchKey(Stage::EventType type, int keyCode) {
    if (!stage_ || keyCode == 0) return false;
    // A key event has no position of its own, so it carries the stage's current mouse position.
    stage_->dispatch(type, {stage_->mouseX(), stage_->mouseY(), keyCode});
    return true;
}

void WebPlayer::setPaused(bool paused) {
    // Repeating the current state does nothing, so the stage is told only of changes.
    if (paused == clock_.paused()) return;
    clock_.setPaused(paused);
    if (stage_) stage_->setFocused(!paused);
}

}  // namespace rt
