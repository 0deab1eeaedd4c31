#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Presenter.h"
#include "StepClock.h"
#include "runtime/AudioMixer.h"

namespace rt {

class Stage;
class StageRoot;

// Runs a stage root without a window, for tests and for looking at a screen: scripted pointer and
// key input (in stage pixels, like the player window's), logic steps and drawn frames, the screen
// saved as PNG, and the sounds started. Nothing is played aloud: the mixer gets no output, and
// each step advances the voices by the step's time, so sounds end when they would in a window.
// The runner uses the mixer of the runtime context current when it is made (tests make a fresh
// context per test). The mixer's started log is cleared when the runner starts, so it lists this
// run's sounds only.
class HeadlessRunner {
public:
    // The stage size is `stageWidth` x `stageHeight`, or when 0 the root's screen enlarged by its zoom.
    explicit HeadlessRunner(std::unique_ptr<StageRoot> root, int stageWidth = 0, int stageHeight = 0);
    ~HeadlessRunner();

    StageRoot& root() { return *root_; }
    Stage& stage() { return *stage_; }

    // Stage events, as the window sends them.
    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // A press and release the way a person makes them: move there, step, press, step, release, step.
    void click(double x, double y);
    // A tap on a touch screen (or a quick flick): the pointer arrives at (x, y) with the press,
    // no move before it and no step between press and release; then one step.
    void tap(double x, double y);

    // Runs `count` logic steps.
    void step(int count = 1);
    // Draws the current frame into the root's screen.
    void render();
    // Runs `count` frames on the window's schedule: each frame adds 1 / frameRate() s of time,
    // runs the whole steps due (like the window's step clock) and draws.
    void runFrames(int count);

    // The logical screen as drawn by the last render(), and the same enlarged by the zoom.
    QImage screen() const;
    QImage presentation();
    bool saveScreen(const QString& pngPath) const;
    bool savePresentation(const QString& pngPath);

    std::vector<AudioMixer::Started> soundsStarted() const;
    int stepsRun() const { return stepsRun_; }

private:
    AudioMixer& mixer_;
    std::unique_ptr<Stage> stage_;  // declared before root_: the root goes first
    std::unique_ptr<StageRoot> root_;
    Presenter presenter_;
    StepClock clock_;
    int stepsRun_ = 0;
    std::uint64_t soundFramesRun_ = 0;
    std::vector<float> soundScratch_;
};

}  // namespace rt
