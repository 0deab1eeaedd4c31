#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace rt {

// A stage root standing between the player (window or headless runner) and a movie's root: the
// movie gets a stage of its own, and the relay decides what of the player's stage events reaches
// it. Steps, frames and sizes pass through unchanged; steps are counted. The base of the input
// recorder and the input replayer.
class InputRelay : public StageRoot {
public:
    explicit InputRelay(std::unique_ptr<StageRoot> inner);
    ~InputRelay() override;

    void addedToStage(Stage& stage) override;
    void step() override;
    void render() override { inner_->render(); }
    const BitmapData& screen() const override { return inner_->screen(); }
    int zoom() const override { return inner_->zoom(); }
    int stepMilliseconds() const override { return inner_->stepMilliseconds(); }
    int frameRate() const override { return inner_->frameRate(); }

    StageRoot& inner() { return *inner_; }
    // Logic steps run so far.
    std::uint64_t steps() const { return steps_; }

protected:
    // Called for every event of the player's stage.
    virtual void onOuterEvent(Stage::EventType type, const StageEvent& event) = 0;
    // Called before each step is run (steps() steps have run).
    virtual void beforeStep() {}

    Stage& outerStage() { return *outer_; }
    Stage& innerStage() { return *innerStage_; }

private:
    Stage* outer_ = nullptr;
    std::array<Stage::ListenerId, 5> listeners_{};
    std::unique_ptr<Stage> innerStage_;  // declared before inner_: the root goes first
    std::unique_ptr<StageRoot> inner_;
    std::uint64_t steps_ = 0;
};

}  // namespace rt
