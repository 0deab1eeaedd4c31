#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "kit/FlxCamera.h"
#include "kit/StageListener.h"
#include "runtime/StageRoot.h"

namespace kit {

class DebugOverlay;
class FlxState;
class PauseNotice;
class VolumeTray;

// The game object a movie's document class derives from. It runs fixed logic steps of
// 1000 / updateRate milliseconds (truncated: 16 at 60) with FlxG::elapsed the same in every
// step, and draws the logical screen into its camera buffer, which the player presents enlarged
// by the zoom. The first state is created at the first step after the game is placed on the
// stage. Steps do nothing while the stage has no focus (the game is paused): its sounds are held
// where they are, and the drawn frame shows the pause notice, until the focus comes back.
class FlxGame : public rt::StageRoot {
public:
    using StateFactory = std::function<std::unique_ptr<FlxState>()>;

    template <typename State>
    static StateFactory stateClass() {
        return [] { return std::unique_ptr<FlxState>(new State()); };
    }

    FlxGame(int gameSizeX, int gameSizeY, StateFactory initialState, int zoom = 1,
            int gameFramerate = 60, int flashFramerate = 30, bool useSystemCursor = false);
    ~FlxGame() override;

    void addedToStage(rt::Stage& stage) override;
    void step() override;
    void render() override;
    const rt::BitmapData& screen() const override { return camera_.buffer; }
    int zoom() const override { return camera_.zoom; }
    int stepMilliseconds() const override { return stepMs_; }
    int frameRate() const override { return flashFramerate_; }

    bool useSystemCursor() const { return useSystemCursor_; }
    FlxState* state() const { return state_.get(); }
    // Number of steps run so far.
    std::uint64_t stepCount() const { return stepCount_; }
    // The state to switch to at the next step (FlxG::switchState).
    void requestState(std::unique_ptr<FlxState> state);
    bool debugOverlayVisible() const;
    bool volumeTrayVisible() const;

private:
    void switchState();
    void onKeyUp(int keyCode);
    void drawFrame();

    int stepMs_;
    int flashFramerate_;
    bool useSystemCursor_;
    StateFactory initialState_;
    FlxCamera camera_;
    std::unique_ptr<FlxState> state_;
    std::unique_ptr<FlxState> requested_;
    bool started_ = false;
    std::uint64_t stepCount_ = 0;
    std::unique_ptr<VolumeTray> tray_;
    std::unique_ptr<DebugOverlay> overlay_;
    std::unique_ptr<PauseNotice> pauseNotice_;
    std::vector<StageListener> listeners_;
};

}  // namespace kit
