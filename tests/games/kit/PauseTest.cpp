// A game without its window's focus: its sounds held where they are, the framework's pause notice
// over the last picture.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/FlxG.h"
#include "kit/FlxSound.h"
#include "runtime/SoundChannel.h"
#include "runtime/Stage.h"

namespace kittest {
namespace {

using kit::FlxG;

class PauseTest : public KitFixture {};

TEST_F(PauseTest, SoundsHoldWhileTheGameHasNoFocusAndGoOnWhereTheyWere) {
    std::shared_ptr<kit::FlxSound> effect;
    auto state = std::make_unique<ScriptedState>();
    state->onCreate = [&](ScriptedState&) {
        FlxG::playMusic(rt::AssetClass{"Assets_music"}, 0.5);
        effect = FlxG::play(rt::AssetClass{"Assets_music"}, 1);  // one second, not looped
    };
    auto& run = start(std::move(state));
    run.step(10);
    const auto music = FlxG::music->channel();
    const auto played = effect->channel();
    ASSERT_TRUE(music && played);
    const std::size_t musicAtPause = music->position();
    const std::size_t effectAtPause = played->position();
    ASSERT_GT(effectAtPause, 0u);

    run.stage().setFocused(false);
    run.step(120);  // about two seconds: longer than the effect
    EXPECT_EQ(music->position(), musicAtPause);
    EXPECT_EQ(played->position(), effectAtPause);
    EXPECT_TRUE(effect->playing()) << "a held sound has not ended";
    EXPECT_TRUE(FlxG::music->playing());

    run.stage().setFocused(true);
    run.step(5);
    EXPECT_GT(music->position(), musicAtPause);
    EXPECT_GT(played->position(), effectAtPause);
    EXPECT_FALSE(music->paused());
    run.step(60);
    EXPECT_FALSE(effect->playing()) << "the effect ends one second of play after it began";
}

TEST_F(PauseTest, ThePausedPictureDimsTheScreenAndSaysWhatResumesInTheSystemFont) {
    auto state = std::make_unique<ScriptedState>();
    state->onCreate = [](ScriptedState&) { FlxG::bgColor = 0xFFFFFFFF; };
    auto& run = start(std::move(state), 200, 150);
    run.step();
    run.render();
    const QImage running = run.screen();

    run.stage().setFocused(false);
    run.render();
    const QImage paused = run.screen();
    ASSERT_EQ(paused.size(), QSize(200, 150)) << "drawn at the logical resolution";
    EXPECT_EQ(paused.pixel(0, 0), 0xFF666666u) << "the picture is dimmed";
    // The lettering is white; its rows form two bands, the title and the hint line below it, which
    // is no taller than the 8-pixel system face.
    std::vector<int> letteredRows;
    for (int y = 0; y < paused.height(); ++y)
        for (int x = 0; x < paused.width(); ++x)
            if (paused.pixel(x, y) == 0xFFFFFFFFu) {
                letteredRows.push_back(y);
                break;
            }
    ASSERT_FALSE(letteredRows.empty()) << "no notice was drawn";
    int bands = 1, lastBandTop = letteredRows[0];
    for (std::size_t i = 1; i < letteredRows.size(); ++i)
        if (letteredRows[i] > letteredRows[i - 1] + 1) {
            ++bands;
            lastBandTop = letteredRows[i];
        }
    EXPECT_EQ(bands, 2);
    EXPECT_LE(letteredRows.back() - lastBandTop + 1, 8);

    run.stage().setFocused(true);
    run.step();
    run.render();
    EXPECT_EQ(run.screen(), running) << "the notice goes with the pause";
}

}  // namespace
}  // namespace kittest
