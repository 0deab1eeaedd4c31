/*
 * Drives a stage root by direct calls: pointer and key methods dispatch stage events, step() runs
 * logic and draws the matching stretch of sound from the mixer, and runFrames() turns frame time
 * into steps and then renders. Input alone does not advance the root; click() and tap() add the
 * steps for it. Pictures read the root's screen without drawing it, so render() or runFrames() has
 * to come first.
 */
#include "HeadlessRunner.h"

#include "runtime/BitmapData.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace rt {

HeadlessRunner::HeadlessRunner(std::unique_ptr<StageRoot> root, int stageWidth, int stageHeight)
    : mixer_(AudioMixer::instance()), root_(std::move(root)), clock_(root_->stepMilliseconds()) {
    // The mixer is shared, so output, voices and log are reset before the root is placed on the
    // stage, where it may already start sounds.
    mixer_.setOutput(nullptr);
    mixer_.stopAll();
    mixer_.clearStartedLog();
    // One missing dimension replaces both. A 540 x 320 screen at zoom 2 gives a 1080 x 640 stage.
    if (stageWidth <= 0 || stageHeight <= 0) {
        const int zoom = std::max(1, root_->zoom());
        stageWidth = root_->screen().width() * zoom;
        stageHeight = root_->screen().height() * zoom;
    }
    stage_ = std::make_unique<Stage>(stageWidth, stageHeight);
    root_->addedToStage(*stage_);
}

HeadlessRunner::~HeadlessRunner() {
    // The root goes while its stage still exists; the voices are stopped after it, so sounds
    // started during its destruction end too.
    root_.reset();
    mixer_.stopAll();
}

void HeadlessRunner::mouseMove(double x, double y) { stage_->dispatch(Stage::EventType::MouseMove, {x, y}); }
void HeadlessRunner::mouseDown(double x, double y) { stage_->dispatch(Stage::EventType::MouseDown, {x, y}); }
void HeadlessRunner::mouseUp(double x, double y) { stage_->dispatch(Stage::EventType::MouseUp, {x, y}); }

void HeadlessRunner::keyDown(int keyCode) {
    stage_->dispatch(Stage::EventType::KeyDown, {stage_->mouseX(), stage_->mouseY(), keyCode});
}

void HeadlessRunner::keyUp(int keyCode) {
    stage_->dispatch(Stage::EventType::KeyUp, {stage_->mouseX(), stage_->mouseY(), keyCode});
}

void HeadlessRunner::tap(double x, double y) {
    mouseDown(x, y);
    mouseUp(x, y);
    step();
}

void HeadlessRunner::click(double x, double y) {
    mouseMove(x, y);
    step();
    mouseDown(x, y);
    step();
    mouseUp(x, y);
    step();
}

void HeadlessRunner::step(int count) {
    for (int i = 0; i < count; ++i) {
        root_->step();
        ++stepsRun_;
        // The voices advance by the time this step stands for; frames are counted from the start so
        // that 16 ms steps (705.6 frames) add up without drift.
        const std::uint64_t due = std::uint64_t(stepsRun_) * root_->stepMilliseconds() * Sound::kSampleRate / 1000;
        // At 16 ms a step the totals due are 705, 1411 and 2116, so the steps mix 705, 706 and 705
        // frames. The buffer holds two floats a frame.
        const std::size_t frames = std::size_t(due - soundFramesRun_);
        soundScratch_.resize(frames * 2);
        mixer_.mix(soundScratch_.data(), frames);
        soundFramesRun_ = due;
    }
}

void HeadlessRunner::render() { root_->render(); }

void HeadlessRunner::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        step(clock_.advance(1000.0 / std::max(1, root_->frameRate())));
        render();
    }
}

// The deep copy keeps the returned picture unchanged when the root draws again.
QImage HeadlessRunner::screen() const { return Presenter::view(root_->screen()).copy(); }

QImage HeadlessRunner::presentation() { return presenter_.present(root_->screen(), root_->zoom()).copy(); }

bool HeadlessRunner::saveScreen(const QString& pngPath) const { return screen().save(pngPath, "PNG"); }

bool HeadlessRunner::savePresentation(const QString& pngPath) { return presentation().save(pngPath, "PNG"); }

std::vector<AudioMixer::Started> HeadlessRunner::soundsStarted() const { return mixer_.startedLog(); }

}  // namespace rt
