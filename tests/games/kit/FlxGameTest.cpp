/*
 * Exercises the running game as a whole: its step clock, state switches, music and effects, mouse
 * sampling, fades, sound keys, debug overlay and log. Tests hand a scripted state to start(),
 * advance time with step() or runFrames(), and look at the results through the FlxG globals, the
 * game and its screen. The state is created at the first step, so tests that act on a live game
 * run one step before anything else. Steps and renders are separate calls, and pixels are checked
 * only after a render.
 */
#include <cmath>

#include "KitFixture.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/FlxSound.h"
#include "runtime/BitmapDrawer.h"
#include "runtime/SoundChannel.h"
#include "runtime/Stage.h"

namespace kittest {
namespace {

using kit::FlxG;

// Records its destruction in a shared log.
class LoggingMember : public kit::FlxBasic {
public:
    LoggingMember(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // The log belongs to the test and must outlive the state that holds this member.
    void destroy() override { log_->push_back(name_ + " destroyed"); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

class FlxGameTest : public KitFixture {};

TEST_F(FlxGameTest, StepsAreSixteenMillisecondsWithFixedElapsedAndTheFirstStateComesAtTheFirstStep) {
    std::vector<double> elapsed;
    int created = 0;
    auto state = std::make_unique<ScriptedState>();
    state->onCreate = [&](ScriptedState&) { ++created; };
    state->onUpdate = [&](ScriptedState&) { elapsed.push_back(FlxG::elapsed); };
    auto& run = start(std::move(state));

    EXPECT_EQ(game().stepMilliseconds(), 16);
    EXPECT_EQ(game().frameRate(), 30);
    EXPECT_EQ(game().zoom(), 2);
    EXPECT_EQ(created, 0) << "placing the game on the stage creates no state";

    // One real second on the window's schedule: 30 drawn frames, 1000 / 16 = 62.5 steps.
    run.runFrames(30);
    EXPECT_EQ(created, 1);
    // 62.5 steps fit into the second, and the unfinished half step is not run.
    EXPECT_EQ(run.stepsRun(), 62);
    ASSERT_EQ(elapsed.size(), 62u);
    for (double e : elapsed) EXPECT_DOUBLE_EQ(e, 0.016);
}

TEST_F(FlxGameTest, NoStepRunsWhileTheStageHasNoFocus) {
    int updates = 0;
    auto state = std::make_unique<ScriptedState>();
    state->onUpdate = [&](ScriptedState&) { ++updates; };
    auto& run = start(std::move(state));
    run.step(2);
    // Updates stay at 2 through the five steps without focus. The step after focus returns brings
    // them to 3, so the missed steps are not made up for.
    run.stage().setFocused(false);
    run.step(5);
    EXPECT_EQ(updates, 2);
    run.stage().setFocused(true);
    run.step();
    EXPECT_EQ(updates, 3);
}

TEST_F(FlxGameTest, SwitchActsAtTheNextStepDestroyingTheOldStateBeforeCreatingTheNew) {
    std::vector<std::string> log;
    std::shared_ptr<kit::FlxSound> effect;
    std::uint32_t bgSeenByNewCreate = 0;
    ScriptedState* next = nullptr;

    auto first = std::make_unique<ScriptedState>();
    first->onCreate = [&](ScriptedState& s) {
        // A colour other than the default, so that the check in the new state's create shows that
        // the switch reset it.
        FlxG::bgColor = 0xFFFF0000;
        s.add(std::make_shared<LoggingMember>(&log, "first"));
        s.add(std::make_shared<LoggingMember>(&log, "second"));
        FlxG::playMusic(rt::AssetClass{"Assets_music"}, 0.5);
        effect = FlxG::play(rt::AssetClass{"Assets_music"}, 1);  // long enough to still play
    };
    int updates = 0;
    first->onUpdate = [&](ScriptedState&) {
        // Acts on the second update only, so the request falls within step 2 and the switch itself
        // within step 3.
        if (++updates != 2) return;
        auto state = std::make_unique<ScriptedState>();
        // Kept only to compare with FlxG::state; ownership goes to switchState below.
        next = state.get();
        state->onCreate = [&](ScriptedState&) {
            log.push_back("new create");
            bgSeenByNewCreate = FlxG::bgColor;
        };
        FlxG::switchState(std::move(state));
        // Logged after switchState returns. It comes first in the log, which shows that the call
        // itself destroys and creates nothing.
        log.push_back("switch requested");
    };
    auto& run = start(std::move(first));

    run.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"switch requested"}));
    EXPECT_NE(FlxG::state, next) << "the switch waits for the next step";
    ASSERT_TRUE(effect->playing());

    run.step();
    EXPECT_EQ(log, (std::vector<std::string>{"switch requested", "first destroyed", "second destroyed", "new create"}));
    EXPECT_EQ(FlxG::state, next);
    EXPECT_EQ(bgSeenByNewCreate, FlxG::kDefaultBgColor);
    EXPECT_FALSE(effect->playing()) << "effects are stopped by a switch";
    ASSERT_TRUE(FlxG::music);
    EXPECT_TRUE(FlxG::music->playing()) << "music survives a switch";
}

TEST_F(FlxGameTest, PlayMusicReplacesTheCurrentMusic) {
    auto& run = start(std::make_unique<ScriptedState>());
    run.step();
    FlxG::playMusic(rt::AssetClass{"Assets_music"}, 0.5);
    // Keeps hold of the first music, because the next playMusic puts another sound in FlxG::music
    // and the old one must still be asked whether it plays.
    auto old = FlxG::music;
    FlxG::playMusic(rt::AssetClass{"Assets_beep"}, 0.5);
    EXPECT_FALSE(old->playing());
    EXPECT_TRUE(FlxG::music->playing());
    EXPECT_TRUE(FlxG::music->looped);
}

TEST_F(FlxGameTest, MouseIsSampledInLogicalPixelsAtTheStartOfEachStep) {
    std::vector<std::pair<double, double>> seen;
    auto state = std::make_unique<ScriptedState>();
    state->onUpdate = [&](ScriptedState&) { seen.emplace_back(FlxG::mouse.x, FlxG::mouse.y); };
    auto& run = start(std::move(state));
    // Odd stage pixels on purpose: 101 / 2 = 50.5 and 41 / 2 = 20.5, which must arrive as the
    // whole logical pixels 50 and 20.
    run.mouseMove(101, 41);
    EXPECT_EQ(FlxG::mouse.x, 0) << "not sampled between steps";
    run.step();
    EXPECT_EQ(seen.back(), (std::pair<double, double>{50, 20}));
    EXPECT_EQ(FlxG::mouse.screenX, 50);
    EXPECT_EQ(FlxG::mouse.screenY, 20);
}

// Turned figures, turned a little further every frame as a walking crowd is, under a backdrop
// with a window; counts its drawings.
class FiguresUnderABackdrop : public kit::FlxState {
public:
    // Clears a window from (40, 30) to (120, 90) in the opaque backdrop; the figures stand around
    // (60, 50) and show through it.
    FiguresUnderABackdrop() { backdrop.fillRect({40, 30, 80, 60}, 0); }
    void draw() override {
        ++drawings;
        for (int i = 0; i < figures; ++i) {
            rt::Matrix m;
            // The angle differs for each figure and, as the test raises turn by 0.01 a frame, for
            // each frame, so no drawing repeats an earlier transform.
            m.scale(2, 2.1).rotate(turn + 0.001 * i).translate(60 + 5 * i, 50);
            FlxG::camera->draw(figure, m, rt::BlendMode::Normal, false);
        }
        FlxG::camera->copyPixels(backdrop, 0, 0);
    }

    rt::BitmapData figure{5, 9, 0xFF3366CC};
    rt::BitmapData backdrop{200, 150, 0xFF808040};
    int figures = 2;
    double turn = 0.02;
    int drawings = 0;
};

// A frame whose first drawing was wrong (a figure more before the backdrop the camera took for a
// cover) is drawn again; its figures were not drawn twice over two frames, so nothing is kept of them.
TEST_F(FlxGameTest, AFrameDrawnAgainKeepsNoSamplesOfItsFigures) {
    auto owned = std::make_unique<FiguresUnderABackdrop>();
    // Stays usable after the move because the game then owns the same object and no switch
    // destroys it during the test.
    FiguresUnderABackdrop& state = *owned;
    auto& run = start(std::move(owned));
    run.step();
    // The cache is shared beyond this test, so it is emptied to make the byte counts below start
    // from zero.
    rt::BitmapDrawer::rasterCache().clear();
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        state.turn += 0.01;
        // The third figure is one more call before the backdrop than the camera saw in the frames
        // before, which makes it draw the last frame twice.
        if (frame == 3) ++state.figures;
        const int drawings = state.drawings;
        run.render();
        EXPECT_EQ(state.drawings - drawings, frame == 3 ? 2 : 1) << "the frame was not drawn as expected";
        EXPECT_EQ(rt::BitmapDrawer::rasterCache().bytes(), 0u) << "samples of figures seen once were kept";
    }
}

TEST_F(FlxGameTest, FadeCoversTheScreenAndCallsBackOnceThenASwitchClearsIt) {
    int calls = 0;
    auto& run = start(std::make_unique<ScriptedState>());
    run.step();
    // White behind the black fade, so any darkening of the pixel comes from the fade alone.
    FlxG::bgColor = 0xFFFFFFFF;
    FlxG::fade(0xFF000000, 0.1, [&] { ++calls; });
    // 3 x 0.016 = 0.048 s of the 0.1 s fade, so the pixel must lie strictly between white and
    // black.
    run.step(3);
    run.render();
    const std::uint32_t midway = game().screen().getPixel32(5, 5);
    EXPECT_LT(midway & 0xFF, 0xFFu);
    EXPECT_GT(midway & 0xFF, 0u);
    run.step(4);  // 7 x 0.016 s > 0.1 s
    EXPECT_EQ(calls, 1);
    run.step(10);
    EXPECT_EQ(calls, 1);
    run.render();
    // The screen stays covered after the fade has ended, until a switch removes it.
    EXPECT_EQ(game().screen().getPixel32(5, 5), 0xFF000000u);

    auto next = std::make_unique<ScriptedState>();
    // Set inside create, since a switch puts the background back to the default before the new
    // state is created.
    next->onCreate = [](ScriptedState&) { FlxG::bgColor = 0xFFFFFFFF; };
    FlxG::switchState(std::move(next));
    run.step();
    run.render();
    EXPECT_EQ(game().screen().getPixel32(5, 5), 0xFFFFFFFFu);
}

TEST_F(FlxGameTest, SoundKeysMuteAndChangeTheVolumeOfPlayingSoundsFromTheirNextUpdate) {
    auto& run = start(std::make_unique<ScriptedState>());
    run.step();
    FlxG::playMusic(rt::AssetClass{"Assets_music"}, 1);
    // Reads the channel's own volume: the music's 1 times the global 0.5 at the start.
    const auto channelVolume = [] { return FlxG::music->channel()->volume(); };
    EXPECT_NEAR(channelVolume(), 0.5, 1e-6);

    run.keyDown(rt::Key::Zero);
    run.keyUp(rt::Key::Zero);
    EXPECT_TRUE(FlxG::mute);
    EXPECT_TRUE(game().volumeTrayVisible());
    EXPECT_NEAR(channelVolume(), 0.5, 1e-6) << "takes effect at the next update";
    run.step();
    EXPECT_EQ(channelVolume(), 0);

    struct Case {
        int key;
        double volume;
    };
    // The cases build on one another: from 0.5 down to 0.4, up to 0.5 and 0.6, and down to 0.5, so
    // their order matters.
    const Case cases[] = {{rt::Key::Minus, 0.4}, {rt::Key::Plus, 0.5}, {rt::Key::NumpadPlus, 0.6},
                          {rt::Key::NumpadMinus, 0.5}};
    for (const Case& c : cases) {
        // Muted again before each key, so each of the four has to lift the mute by itself.
        FlxG::mute = true;
        // No keyDown is sent: the release alone changes the volume.
        run.keyUp(c.key);
        run.step();
        EXPECT_FALSE(FlxG::mute) << c.key;
        EXPECT_NEAR(FlxG::volume, c.volume, 1e-9) << c.key;
        EXPECT_NEAR(channelVolume(), c.volume, 1e-6) << c.key;
    }
    // Twelve steps of 0.1 would pass either end of the range, so the volume must stop at exactly 1
    // and then at exactly 0.
    for (int i = 0; i < 12; ++i) run.keyUp(rt::Key::Plus);
    EXPECT_DOUBLE_EQ(FlxG::volume, 1.0);
    for (int i = 0; i < 12; ++i) run.keyUp(rt::Key::Minus);
    EXPECT_DOUBLE_EQ(FlxG::volume, 0.0);

    // 70 x 0.016 = 1.12 s, enough for the tray to hide after the last key.
    run.step(70);  // a little over a second
    EXPECT_FALSE(game().volumeTrayVisible());
}

TEST_F(FlxGameTest, DebugOverlayTogglesOnlyWhenDebugWasOnAtStart) {
    for (bool debug : {false, true}) {
        auto& run = start(std::make_unique<ScriptedState>(), 200, 150, debug);
        run.step();
        FlxG::log("hello");
        run.keyUp(rt::Key::Backquote);
        EXPECT_EQ(game().debugOverlayVisible(), debug);
        // With debug on, the second key closes the overlay that the first one opened; with debug
        // off, neither shows it.
        run.keyUp(rt::Key::Backslash);
        EXPECT_FALSE(game().debugOverlayVisible());
    }
}

TEST_F(FlxGameTest, TheLogReachesStandardErrorOnlyWhenSwitchedOn) {
    // The switch is global, so its value is put back at the end for the tests that follow.
    const bool before = FlxG::logToStderr;
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "switched on" : "off");
        FlxG::logToStderr = copy;
        // Emptied on each pass so that the buffer can be compared with exactly one line.
        FlxG::logLines.clear();
        testing::internal::CaptureStderr();
        FlxG::log("Saboteurs:");
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(FlxG::logLines, std::vector<std::string>{"Saboteurs:"}) << "the overlay's buffer has it either way";
        EXPECT_EQ(printed, copy ? "Saboteurs:\n" : "");
    }
    FlxG::logToStderr = before;
}

}  // namespace
}  // namespace kittest
