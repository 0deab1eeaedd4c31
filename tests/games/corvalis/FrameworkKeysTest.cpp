#include <QImage>
#include <algorithm>
#include <set>

#include "GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"
#include "kit/FlxCheckButton.h"
#include "kit/VolumeTray.h"
#include "runtime/SoundChannel.h"
#include "runtime/Stage.h"

namespace corvalis {
namespace {

// The framework's own keys with the real game running: 0 mutes, minus and plus change the volume
// and unmute, backquote and backslash show and hide the developer overlay with the game's log.
class FrameworkKeysTest : public GameFixture {
protected:
    kit::FlxGame& game() { return static_cast<kit::FlxGame&>(runner->root()); }

    // A key pressed and let go, then a step.
    void type(int keyCode) {
        runner->keyDown(keyCode);
        runner->keyUp(keyCode);
        runner->step();
    }

    // The bars of the volume tray that are drawn lit, read from the screen: a lit bar is opaque
    // white, an unlit one half white over the tray's dark panel.
    int litBarsDrawn() {
        runner->render();
        const QImage screen = runner->screen();
        const int left = (screen.width() - kit::VolumeTray::kWidth) / 2;
        const int barsLeft = left + (kit::VolumeTray::kWidth - (10 * 4 + 9 * 2)) / 2;
        int lit = 0;
        for (int i = 0; i < 10; ++i)
            if (qGray(screen.pixel(barsLeft + i * 6 + 2, kit::VolumeTray::kHeight - 5)) >= 250) ++lit;
        return lit;
    }

    kit::FlxCheckButton* muteButton() {
        for (const auto& member : kit::FlxG::state->members)
            if (auto* button = dynamic_cast<kit::FlxCheckButton*>(member.get())) return button;
        return nullptr;
    }
};

TEST_F(FrameworkKeysTest, ZeroMutesAndMinusOrPlusSetTheVolume) {
    click(*current<MenuState>()->nextButton);
    PlayState* play = current<PlayState>();
    ASSERT_NE(play, nullptr);
    const auto music = play->crowdMusic->channel();
    ASSERT_NE(music, nullptr);
    EXPECT_DOUBLE_EQ(music->volume(), 0.5);
    EXPECT_FALSE(game().volumeTrayVisible());

    struct Step {
        int key;
        bool mute;
        double volume;
    };
    // Each key as a player types it, with the state and the music's volume after it.
    const Step steps[] = {
        {rt::Key::Zero, true, 0.5},        {rt::Key::Zero, false, 0.5},  {rt::Key::Zero, true, 0.5},
        {rt::Key::Minus, false, 0.4},      {rt::Key::Plus, false, 0.5},  {rt::Key::Plus, false, 0.6},
        {rt::Key::Zero, true, 0.6},        {rt::Key::Plus, false, 0.7},  {rt::Key::NumpadMinus, false, 0.6},
        {rt::Key::NumpadPlus, false, 0.7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("key " + std::to_string(s.key) + " to volume " + std::to_string(s.volume));
        type(s.key);
        EXPECT_EQ(kit::FlxG::mute, s.mute);
        EXPECT_NEAR(kit::FlxG::volume, s.volume, 1e-9);
        EXPECT_NEAR(music->volume(), s.mute ? 0.0 : s.volume, 1e-6);
        EXPECT_TRUE(game().volumeTrayVisible());
        EXPECT_EQ(litBarsDrawn(), s.mute ? 0 : int(std::lround(s.volume * 10)));
        // The speaker in the corner is left alone by the keys: it shows the state it was built with
        // until a new screen builds its own.
        ASSERT_NE(muteButton(), nullptr);
        EXPECT_FALSE(muteButton()->on);
        EXPECT_EQ(muteButton()->frame, 0);
    }

    // The volume stops at its ends.
    for (int i = 0; i < 12; ++i) type(rt::Key::Minus);
    EXPECT_EQ(kit::FlxG::volume, 0.0);
    EXPECT_EQ(litBarsDrawn(), 0);
    for (int i = 0; i < 12; ++i) type(rt::Key::Plus);
    EXPECT_EQ(kit::FlxG::volume, 1.0);
    EXPECT_EQ(litBarsDrawn(), 10);
    EXPECT_NEAR(music->volume(), 1.0, 1e-6);
    saveScreen("volume_tray_full");

    // The tray goes after a second; other keys neither show it nor touch the sound.
    runner->step(70);
    EXPECT_FALSE(game().volumeTrayVisible());
    type('A');
    EXPECT_FALSE(game().volumeTrayVisible());
    EXPECT_EQ(kit::FlxG::volume, 1.0);

    // Muted by key, the mute survives the switch to the next screen, and what starts then is silent.
    type(rt::Key::Zero);
    saveScreen("muted_by_key");
    const std::size_t before = soundCount();
    click(*play->nextButton);
    const auto started = runner->soundsStarted();
    ASSERT_GT(started.size(), before);
    for (std::size_t i = before; i < started.size(); ++i) EXPECT_EQ(started[i].volume, 0.0) << started[i].name;
    EXPECT_EQ(play->crowdMusic->name(), "Assets_movieMusic");
    EXPECT_EQ(play->crowdMusic->channel()->volume(), 0.0);
}

// Pixels of the lower part of the screen that are nearly white.
int whitePixelsBelow(const QImage& image, int top) {
    int count = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) >= 230) ++count;
    return count;
}

double meanGrayBelow(const QImage& image, int top) {
    double sum = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / ((image.height() - top) * image.width());
}

TEST_F(FrameworkKeysTest, BackquoteShowsTheGameLogOverTheScreen) {
    const Network& network = *Game::network;
    EXPECT_TRUE(kit::FlxG::debug);
    EXPECT_FALSE(game().debugOverlayVisible());
    // What the game wrote at launch: the font, the people, the groups, the saboteurs, the menu.
    EXPECT_TRUE(logHas("Assets_mainFont"));
    EXPECT_TRUE(logHas("peopleIds = " + network.peopleIds));
    EXPECT_TRUE(logHas("Saboteurs:"));
    for (char id : network.getSaboteurIds(false)) {
        const std::string s(1, id);
        EXPECT_TRUE(logHas(s + " = " + network.getPersonName(s))) << s;
    }
    const std::string masked = network.getSaboteurIds(true);
    EXPECT_TRUE(logHas("saboteurIds = " + masked + " recentKilledPeopleIds =  victory = false"));

    // The day screen logs each crowd's layout: every group of the day, in some order of its members.
    click(*current<MenuState>()->nextButton);
    ASSERT_NE(current<PlayState>(), nullptr);
    std::vector<std::multiset<char>> logged;
    const std::string prefix = "Filling crowd with group: ";
    for (const std::string& line : kit::FlxG::logLines)
        if (line.starts_with(prefix)) {
            const std::string letters = line.substr(prefix.size(), line.find(" starting at ") - prefix.size());
            logged.emplace_back(letters.begin(), letters.end());
        }
    ASSERT_EQ(logged.size(), 5u * 4u);
    for (int day = 0; day < 5; ++day)
        for (int g = 0; g < 4; ++g) {
            const std::string group = network.getGroupsForDay(day)[g];
            EXPECT_EQ(logged[day * 4 + g], std::multiset<char>(group.begin(), group.end())) << "day " << day;
        }
    EXPECT_EQ(kit::FlxG::logLines.back(), "Cur day = 0");

    runner->render();
    const QImage plain = runner->screen().copy();
    type(rt::Key::Backquote);
    EXPECT_TRUE(game().debugOverlayVisible());
    runner->render();
    const QImage withLog = runner->screen().copy();
    saveScreen("debug_overlay");

    // A dark panel with the log's latest lines over the lower part of the screen; the screen
    // above it is untouched. The panel's height follows the twelve lines shown.
    constexpr int kPanelTop = 380 - 2 * 12 * 10;
    EXPECT_LT(meanGrayBelow(withLog, 380 - 60), meanGrayBelow(plain, 380 - 60) * 0.6);
    EXPECT_EQ(withLog.copy(0, 0, 100, 100), plain.copy(0, 0, 100, 100));  // the still backdrop
    const int linesDrawn = whitePixelsBelow(withLog, kPanelTop);
    const auto keptLog = kit::FlxG::logLines;
    kit::FlxG::logLines.assign(1, "x");
    runner->render();
    EXPECT_GT(linesDrawn, whitePixelsBelow(runner->screen(), kPanelTop) + 500);
    kit::FlxG::logLines = keptLog;

    // The panel stays over the next screens and follows the log; the buttons under it still work.
    click(*current<PlayState>()->nextButton);
    EXPECT_EQ(current<PlayState>()->curDay, 1);
    EXPECT_EQ(kit::FlxG::logLines.back(), "Cur day = 1");
    EXPECT_TRUE(game().debugOverlayVisible());

    // Backslash hides it again; the screen is as it was without it.
    type(rt::Key::Backslash);
    EXPECT_FALSE(game().debugOverlayVisible());
    click(*current<PlayState>()->prevButton);
    runner->render();
    EXPECT_EQ(runner->screen().copy(0, 300, 100, 80), plain.copy(0, 300, 100, 80));
}

}  // namespace
}  // namespace corvalis
