/*
 * Runs a real game with one button and drives it with mouse events, then checks the button's
 * frame, the click callback, the sounds started and the pixels of its label. Each test starts from
 * the fixture's state, moves the pointer, usually runs a step so that the button's frame follows
 * it, then presses and releases. Stage coordinates are twice the logical ones, so positions are
 * doubled before they reach the runner.
 */
#include "KitFixture.h"
#include "kit/FlxButton.h"
#include "kit/FlxG.h"
#include "kit/FlxText.h"

namespace kittest {
namespace {

using kit::FlxButton;
using kit::FlxG;

// A state with one button at (20, 30) (80 x 20) whose sounds are the helpers' press and release
// sounds and whose callback logs the sounds started so far.
class FlxButtonTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        auto state = std::make_unique<ScriptedState>();
        // Runs only when the state is created, so group and button stay null until the step at the
        // end of SetUp.
        state->onCreate = [this](ScriptedState& s) {
            group = s.add(std::make_shared<kit::FlxGroup>());
            button = group->add(std::make_shared<FlxButton>(20, 30, "Go", [this] {
                ++clicks;
                // Copied inside the callback so that a test can tell which sounds had started
                // before it ran; the release sound must not be among them.
                soundsAtClick = soundNames();
            }));
            // The first two sounds are null, so moving onto the button adds nothing to
            // soundNames() and the tests can compare the whole list.
            button->setSounds({nullptr}, 1, {nullptr}, 1, {"Assets_buttonDownSound"}, 1, {"Assets_buttonUpSound"}, 1);
        };
        start(std::move(state));
        runner_->step();
    }
    // Stage pixels of a logical point (zoom 2).
    void moveTo(double x, double y) { runner_->mouseMove(x * 2, y * 2); }
    // Presses at the stage's current mouse position, already in stage pixels, so a moveTo() must
    // come first.
    void press() { runner_->mouseDown(runner_->stage().mouseX(), runner_->stage().mouseY()); }
    void release() { runner_->mouseUp(runner_->stage().mouseX(), runner_->stage().mouseY()); }

    std::shared_ptr<kit::FlxGroup> group;
    std::shared_ptr<FlxButton> button;
    int clicks = 0;
    std::vector<std::string> soundsAtClick;
};

TEST_F(FlxButtonTest, PressPlaysTheDownSoundAndReleaseRunsTheCallbackThenTheUpSound) {
    moveTo(50, 40);
    runner_->step();
    EXPECT_EQ(button->frame, FlxButton::HIGHLIGHT);
    press();
    EXPECT_EQ(button->frame, FlxButton::PRESSED);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"Assets_buttonDownSound"}));
    runner_->step();
    EXPECT_EQ(button->frame, FlxButton::PRESSED) << "stays pressed while held";
    release();
    // The click is counted during the release itself, before another step runs.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(soundsAtClick, (std::vector<std::string>{"Assets_buttonDownSound"}));
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"Assets_buttonDownSound", "Assets_buttonUpSound"}));
    runner_->step();
    EXPECT_EQ(button->frame, FlxButton::HIGHLIGHT);
}

TEST_F(FlxButtonTest, AQuickClickBetweenTwoStepsCounts) {
    moveTo(50, 40);
    runner_->step();
    press();
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FlxButtonTest, ReleasingAwayFromTheButtonDoesNothing) {
    moveTo(50, 40);
    runner_->step();
    press();
    moveTo(150, 40);
    runner_->step();
    // The button is still held here, but the step saw the pointer outside, so the pressed frame is
    // dropped.
    EXPECT_EQ(button->frame, FlxButton::NORMAL);
    release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"Assets_buttonDownSound"}));
}

TEST_F(FlxButtonTest, PressesOutsideOrOnTheEdgeOrOnAHiddenButtonDoNothing) {
    struct Case {
        double x, y;
    };
    // The button spans x 20 to 100 and y 30 to 50. The first point is outside, the other four lie
    // exactly on the left, right, top and bottom edges, which do not count as inside.
    for (const Case& c : {Case{19, 40}, Case{20, 40}, Case{100, 40}, Case{50, 30}, Case{50, 50}}) {
        moveTo(c.x, c.y);
        runner_->step();
        press();
        release();
        EXPECT_EQ(clicks, 0) << c.x << "," << c.y;
    }
    moveTo(50, 40);
    group->exists = false;  // not updated: the button does not react
    runner_->step();
    press();
    release();
    EXPECT_EQ(clicks, 0);
    group->exists = true;
    runner_->step();
    press();
    release();
    EXPECT_EQ(clicks, 1);
    // One press and one release sound, both from the last click: the presses before it were silent
    // as well as without effect.
    EXPECT_EQ(soundNames().size(), 2u);
}

// A tap or a quick flick: the pointer jumps and presses within one step, with no move event and
// no step between, so the position sampled at the start of the step is where the pointer was.
TEST_F(FlxButtonTest, APressOrReleaseIsJudgedWhereItHappensNotWhereThePointerWasSampled) {
    struct Case {
        const char* name;
        double sampledX, pressX, releaseX;  // logical x; y is 40 throughout, the button spans 20..100
        int clicks;
        bool pressed;
    };
    const Case cases[] = {
        {"jump onto the button, tap", 150, 50, 50, 1, true},
        {"jump off the button, tap", 50, 150, 150, 0, false},
        {"press on it, jump off, release", 50, 50, 150, 0, true},
        {"press off it, jump on, release", 150, 150, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        moveTo(c.sampledX, 40);
        runner_->step();
        runner_->mouseDown(c.pressX * 2, 80);
        EXPECT_EQ(button->frame == FlxButton::PRESSED, c.pressed);
        EXPECT_EQ(FlxG::mouse.x, c.pressX) << "the game's own handlers see the press position";
        runner_->mouseUp(c.releaseX * 2, 80);
        // In the third case the press at 50 is inside 20 to 100 and shows the pressed frame, but
        // the release at 150 is outside, so no click is counted.
        EXPECT_EQ(clicks, c.clicks);
        runner_->step();
    }
}

TEST_F(FlxButtonTest, TheStandardLabelIsCentredGreySize8AtItsOffset) {
    ASSERT_TRUE(button->label);
    EXPECT_EQ(button->label->getText(), "Go");
    EXPECT_EQ(button->label->width, 80);
    EXPECT_EQ(button->label->getSize(), 8);
    EXPECT_EQ(button->label->getAlignment(), "center");
    EXPECT_EQ(button->label->getFont(), "system");
    EXPECT_EQ(button->label->color & 0xFFFFFF, 0x333333u);
    EXPECT_EQ(button->labelOffset.x, -1);
    EXPECT_EQ(button->labelOffset.y, 3);
    EXPECT_EQ(button->width, 80);
    EXPECT_EQ(button->height, 20);

    runner_->render();
    // Read after the render: 20 - 1 = 19 across and 30 + 3 = 33 down, the button's position plus
    // labelOffset.
    EXPECT_EQ(button->label->x, 19);
    EXPECT_EQ(button->label->y, 33);
    // Label pixels are drawn over the button's normal frame, around its middle.
    int labelPixels = 0;
    for (int y = 30; y < 50; ++y)
        for (int x = 20; x < 100; ++x) labelPixels += game().screen().getPixel32(x, y) == 0xFF333333u;
    EXPECT_GT(labelPixels, 10);
    // One pixel in from the button's top left corner, away from the centred text, so the button's
    // own picture shows.
    EXPECT_EQ(game().screen().getPixel32(21, 31), kButtonNormal);
    EXPECT_FALSE(FlxButton(0, 0).label) << "no label text, no label";
}

}  // namespace
}  // namespace kittest
