#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "player/StepClock.h"
#include "runtime/BitmapData.h"
#include "runtime/Stage.h"

namespace rt {

class StageRoot;

// Drives a stage root in a web page the way the Qt player window drives it: frames at the root's
// frame rate, each running the whole logic steps real time has accumulated (StepClock) and then
// drawing; paused without focus (no steps, the stage told it has no focus); the left button's
// presses and releases, every pointer move and the keys with a runtime code reach the stage as
// stage events in stage pixels. Each drawn frame is the logical screen enlarged by the zoom,
// nearest pixel, as RGBA bytes ready for a canvas. Knows nothing of the browser: the page calls it.
class WebPlayer {
public:
    // The page's pointer buttons (MouseEvent.button).
    static constexpr int kLeftButton = 0;
    // A frame is drawn at the first animation frame no earlier than this many milliseconds before
    // the frame is due, so a display refreshing at twice the frame rate draws every second time.
    static constexpr double kFrameSlack = 4.0;

    WebPlayer();
    ~WebPlayer();

    // Places `root` on a stage of stageWidth x stageHeight and draws its first frame.
    void play(std::unique_ptr<StageRoot> root, int stageWidth, int stageHeight);
    StageRoot* root() const { return root_.get(); }
    Stage* stage() const { return stage_.get(); }

    // An animation frame of the page at `nowMilliseconds`: when 1 / frameRate() s has passed since
    // the last drawn frame, runs a frame for the time passed. True when a new picture was drawn.
    bool animationFrame(double nowMilliseconds);
    // Runs `elapsedMilliseconds` of real time: the logic steps due, then draws (nothing when paused).
    void frame(double elapsedMilliseconds);
    // Runs `count` logic steps without drawing (scripted runs).
    void step(int count);

    void pointerMove(double x, double y);
    void pointerDown(double x, double y, int button);
    void pointerUp(double x, double y, int button);
    // False when the key has no runtime code (0) or nothing plays: the page keeps the key.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);

    void setPaused(bool paused);
    bool paused() const { return clock_.paused(); }

    // The last drawn frame: width() x height() pixels, 4 bytes each, R G B A, rows top to bottom.
    const std::uint8_t* picture() const { return picture_.data(); }
    int width() const { return enlarged_.width(); }
    int height() const { return enlarged_.height(); }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    void draw();
    bool dispatchKey(Stage::EventType type, int keyCode);

    std::unique_ptr<Stage> stage_;  // declared before root_: the root goes first
    std::unique_ptr<StageRoot> root_;
    StepClock clock_;
    double lastFrame_ = -1;
    BitmapData enlarged_;
    std::vector<std::uint8_t> picture_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace rt
