#pragma once
#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/StageRoot.h"

namespace launchertest {

// The document class of the launcher test movie, "LauncherTestGame": a logical screen of
// 160 x 100 at zoom 2 on which the movie's tile picture ("Assets_tile") slides from left to right,
// one logical pixel per step, over a sky-blue ground. Registered by a static object.
class LauncherTestGame : public rt::StageRoot {
public:
    static constexpr const char* kClassName = "LauncherTestGame";

    LauncherTestGame();

    void addedToStage(rt::Stage& stage) override;
    void step() override;
    void render() override;
    const rt::BitmapData& screen() const override { return screen_; }
    int zoom() const override { return 2; }
    int stepMilliseconds() const override { return 1000 / 60; }
    int frameRate() const override { return 30; }

    int steps() const { return steps_; }

private:
    rt::BitmapData screen_;
    std::shared_ptr<const rt::BitmapData> tile_;
    int steps_ = 0;
};

}  // namespace launchertest
