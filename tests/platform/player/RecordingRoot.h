#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

// A small stage root for the player's tests: a 4 x 3 logical screen at zoom 2 whose pixels all
// differ, a count of steps and renders, a record of the stage events it received, and a sound it
// plays on every mouse press.
class RecordingRoot : public rt::StageRoot {
public:
    struct Received {
        rt::Stage::EventType type;
        rt::StageEvent event;
    };

    static constexpr int kWidth = 4, kHeight = 3, kZoom = 2;
    static std::uint32_t pixel(int x, int y);  // the opaque colour of logical pixel (x, y)

    explicit RecordingRoot(double clickSeconds = 0.1);

    void addedToStage(rt::Stage& stage) override;
    void step() override { ++steps; }
    void render() override { ++renders; }
    const rt::BitmapData& screen() const override { return screen_; }
    // The screen to draw on between frames, as a game does when its picture changes.
    rt::BitmapData& canvas() { return screen_; }
    int zoom() const override { return kZoom; }
    int stepMilliseconds() const override { return 16; }
    int frameRate() const override { return 30; }

    int steps = 0;
    int renders = 0;
    std::vector<Received> received;
    std::shared_ptr<rt::Sound> clickSound;

private:
    rt::BitmapData screen_;
};
