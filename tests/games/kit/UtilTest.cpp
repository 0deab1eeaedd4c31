/*
 * Exercises the Util helpers of the kit: shuffling against the seeded runtime random source,
 * linear interpolation, and the buttons for muting, paging and click sounds. The shuffle and
 * interpolation functions are called directly, while the button tests first start a game through
 * the fixture, some of them filling the screen in the onCreate hook of a ScriptedState. Buttons
 * built in that hook are kept in shared pointers outside it, so they can be inspected after start
 * has returned and frames or clicks have run. FlxG::mute is the global flag that the mute tests
 * share with the buttons.
 */
#include <algorithm>
#include <numeric>

#include "KitFixture.h"
#include "kit/FlxButton.h"
#include "kit/FlxCheckButton.h"
#include "kit/FlxG.h"
#include "kit/FlxSound.h"
#include "kit/FlxText.h"
#include "kit/Util.h"
#include "runtime/Random.h"

namespace kittest {
namespace {

using kit::FlxButton;
using kit::FlxG;
using kit::Util;

TEST(UtilShuffleTest, DrawsOncePerElementAndAlwaysGivesAPermutation) {
    rt::Random::seed(3);
    std::vector<int> empty;
    // The addresses are compared: shuffleArray must shuffle in place and return its own argument,
    // not a copy.
    EXPECT_EQ(&Util::shuffleArray(empty), &empty);
    EXPECT_EQ(rt::Random::drawCount(), 0u);

    std::vector<int> one{42};
    Util::shuffleArray(one);
    // A single element still costs one draw although it cannot move. Saving that draw would shift
    // the random sequence for whatever is drawn afterwards.
    EXPECT_EQ(rt::Random::drawCount(), 1u);
    EXPECT_EQ(one, std::vector<int>{42});

    for (int n : {2, 5, 14, 71}) {
        // Seeding also has to set the draw counter back to zero, since exactly n draws are
        // expected below although earlier rounds have drawn already.
        rt::Random::seed(n);
        std::vector<int> v(n);
        std::iota(v.begin(), v.end(), 0);
        Util::shuffleArray(v);
        EXPECT_EQ(rt::Random::drawCount(), std::uint64_t(n));
        // The values 0 to n-1 are distinct, so sorting a copy exposes a lost or doubled element
        // without fixing which order the shuffle produces.
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected);
    }

    EXPECT_EQ(Util::shuffleString(""), "");
    std::string letters = Util::shuffleString("ABCDEFGHIJKLMN");
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "ABCDEFGHIJKLMN");
}

TEST(UtilLerpTest, LerpScaleClampsAndMayRunDownwards) {
    struct Case {
        double v, inLow, inHigh, outLow, outHigh, expected;
    };
    // In the falling range, 0.5 within 0 to 2 is a fraction of 0.25, so the result is 1 + 0.25 *
    // (0 - 1) = 0.75. Inputs outside the range stop at the matching output end: there -1 gives 1
    // and 5 gives 0.
    const Case cases[] = {
        {0.5, 0, 1, 10, 20, 15}, {-3, 0, 1, 10, 20, 10}, {7, 0, 1, 10, 20, 20},
        {0.5, 0, 2, 1, 0, 0.75}, {-1, 0, 2, 1, 0, 1},    {5, 0, 2, 1, 0, 0},
        {0.25, 0, 1, 2, 2.2, 2.05},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Util::lerpScale(c.v, c.inLow, c.inHigh, c.outLow, c.outHigh), c.expected) << c.v;
    // Worked through: -5 + 0.25 * 10 = -2.5. Unlike lerpScale, a fraction above 1 runs on past the
    // end, so 1.5 gives 15.
    EXPECT_DOUBLE_EQ(Util::lerp(-5, 5, 0.25), -2.5);
    EXPECT_DOUBLE_EQ(Util::lerp(0, 10, 1.5), 15) << "no clamping";
}

class UtilButtonTest : public KitFixture {};

TEST_F(UtilButtonTest, MuteButtonIsPlacedByCornerCode) {
    start(std::make_unique<ScriptedState>(), 540, 320);
    struct Case {
        int corner;
        double x, y;
    };
    // The margin is 10 pixels on a 540 by 320 screen with a 12 pixel button: 540 - 12 - 10 = 518
    // and 320 - 12 - 10 = 298. The coordinates 265, 5 count only for the custom corner; the
    // unknown codes 5 and -1 leave the button at 0, 0.
    const Case cases[] = {{Util::kCornerTL, 10, 10},  {Util::kCornerTR, 518, 10}, {Util::kCornerBL, 10, 298},
                          {Util::kCornerBR, 518, 298}, {Util::kCornerCustom, 265, 5}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        auto b = Util::createMuteButton(c.corner, 265, 5);
        EXPECT_EQ(b->x, c.x) << c.corner;
        EXPECT_EQ(b->y, c.y) << c.corner;
        EXPECT_EQ(b->width, 12);
        EXPECT_EQ(b->height, 12);
        EXPECT_TRUE(std::dynamic_pointer_cast<kit::FlxCheckButton>(b));
        EXPECT_FALSE(b->label);
    }
    FlxG::mute = true;
    // A new button takes its state from the flag, so one made while the game is muted starts
    // switched on.
    EXPECT_TRUE(Util::createMuteButton(Util::kCornerTL)->on);
}

TEST_F(UtilButtonTest, ClickingTheMuteButtonTogglesMuteWithPressAndReleaseSounds) {
    auto state = std::make_unique<ScriptedState>();
    std::shared_ptr<FlxButton> mute;
    state->onCreate = [&](ScriptedState& s) {
        mute = s.add(Util::createMuteButton(Util::kCornerTL));
        Util::attachButtonSounds();
    };
    auto& run = start(std::move(state), 450, 380);
    run.step();
    EXPECT_EQ(mute->frame, 0);
    run.render();
    EXPECT_EQ(game().screen().getPixel32(15, 15), kMuteOff);

    // Clicks are given at twice the game coordinates. Point 16, 16 lies inside the 12 pixel button
    // at 10, 10, while an unscaled 32, 32 would miss it.
    run.click(16 * 2, 16 * 2);
    EXPECT_TRUE(FlxG::mute);
    EXPECT_TRUE(mute->on);
    EXPECT_EQ(mute->frame, 1) << "a check button shows its flag, not pressed or highlighted";
    run.render();
    EXPECT_EQ(game().screen().getPixel32(15, 15), kMuteOn);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"Assets_buttonDownSound", "Assets_buttonUpSound"}));

    run.click(16 * 2, 16 * 2);
    EXPECT_FALSE(FlxG::mute);
    EXPECT_EQ(mute->frame, 0);
}

TEST_F(UtilButtonTest, ToggleMuteReachesOnlyTopLevelMuteButtons) {
    auto state = std::make_unique<ScriptedState>();
    std::shared_ptr<FlxButton> top, nestedMute, other;
    state->onCreate = [&](ScriptedState& s) {
        // An empty slot in front of the buttons, which toggleMute has to step over to reach those
        // behind it.
        s.members.push_back(nullptr);
        other = s.add(std::make_shared<FlxButton>(0, 0, std::nullopt, [] {}));
        top = s.add(Util::createMuteButton(Util::kCornerTR));
        auto group = s.add(std::make_shared<kit::FlxGroup>());
        nestedMute = group->add(Util::createMuteButton(Util::kCornerTL));
    };
    start(std::move(state), 450, 380).step();
    Util::toggleMute();
    EXPECT_TRUE(FlxG::mute);
    EXPECT_TRUE(top->on);
    // The nested button keeps its old state although the flag has changed, so a mute button must
    // be a direct member of the state to follow toggleMute.
    EXPECT_FALSE(nestedMute->on);
    EXPECT_FALSE(other->on);
    Util::toggleMute();
    EXPECT_FALSE(FlxG::mute);
    EXPECT_FALSE(top->on);
}

TEST_F(UtilButtonTest, ButtonSoundsReachButtonsInNestedGroups) {
    auto state = std::make_unique<ScriptedState>();
    std::vector<std::shared_ptr<FlxButton>> buttons;
    state->onCreate = [&](ScriptedState& s) {
        buttons.push_back(s.add(std::make_shared<FlxButton>()));
        s.members.push_back(nullptr);
        s.add(std::make_shared<kit::FlxSprite>());
        auto outer = s.add(std::make_shared<kit::FlxGroup>());
        buttons.push_back(outer->add(std::make_shared<FlxButton>()));
        auto inner = outer->add(std::make_shared<kit::FlxGroup>());
        buttons.push_back(inner->add(Util::createMuteButton(Util::kCornerTL)));
        // The first button already has sounds of its own. The checks below therefore show that
        // attaching replaces them and leaves the over and out sounds empty.
        buttons.front()->setSounds({"Assets_beep"}, 1, {"Assets_beep"}, 1);
        Util::attachButtonSounds();
    };
    start(std::move(state), 450, 380).step();
    for (const auto& b : buttons) {
        EXPECT_FALSE(b->soundOver);
        EXPECT_FALSE(b->soundOut);
        ASSERT_TRUE(b->soundDown);
        ASSERT_TRUE(b->soundUp);
        EXPECT_EQ(b->soundDown->name(), "Assets_buttonDownSound");
        EXPECT_EQ(b->soundUp->name(), "Assets_buttonUpSound");
        EXPECT_EQ(b->soundDown->volume, 1);
        EXPECT_EQ(b->soundUp->volume, 1);
    }
    Util::attachButtonSoundsRecursive(nullptr);  // an empty slot is left alone
}

TEST_F(UtilButtonTest, NextAndPreviousButtonsSitAtTheBottomCorners) {
    start(std::make_unique<ScriptedState>(), 450, 380);
    int clicked = 0;
    auto next = Util::makeNextButton("NEXT DAY", [&] { ++clicked; });
    auto prev = Util::makePrevButton("", [&] { --clicked; });
    // Derived from the 450 by 380 screen and the 70 by 25 button: 450 - 70 - 10 = 370 and 380 - 25
    // - 2 = 353.
    EXPECT_EQ(next->x, 370);
    EXPECT_EQ(next->y, 353);
    EXPECT_EQ(prev->x, 10);
    EXPECT_EQ(prev->y, 353);
    for (const auto& b : {next, prev}) {
        EXPECT_EQ(b->width, 70);
        EXPECT_EQ(b->height, 25);
        EXPECT_EQ(b->labelOffset.x, -1);
        EXPECT_EQ(b->labelOffset.y, 6);
        ASSERT_TRUE(b->label);
        EXPECT_EQ(b->label->getFont(), "HEAD");
        EXPECT_EQ(b->label->getSize(), 8);
        EXPECT_EQ(b->label->color, 0xFFCDB077u);
        EXPECT_EQ(b->label->getAlignment(), "center");
        EXPECT_EQ(b->label->shadow, 0xFF2B211Cu);
    }
    EXPECT_EQ(next->label->getText(), "NEXT DAY");
    EXPECT_EQ(prev->label->getText(), "");
    next->onUp();
    EXPECT_EQ(clicked, 1);
}

}  // namespace
}  // namespace kittest
