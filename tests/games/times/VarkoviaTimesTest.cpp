// The document class: the game's screen, pacing and first screen, its registration by name, and
// one day of the cycle morning -> work day -> night -> next morning played through the buttons.
#include <gtest/gtest.h>

#include "WorkDayFixture.h"
#include "kit/FlxG.h"
#include "runtime/StageRoot.h"
#include "times/MorningState.h"
#include "times/NightState.h"
#include "times/PlayState.h"
#include "times/VarkoviaTimes.h"

namespace {

class VarkoviaTimesTest : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    // The movie has to be installed before a test builds the document class, and the fixed seed
    // makes the random choices the same in each run.
    void SetUp() override {
        rt::Library::install(timestest::packedMovie());
        rt::Random::seed(5);
    }
    // The music is held by a static and would outlast the test, so it is released here, after the
    // runner and while context_ still exists.
    void TearDown() override {
        runner_.reset();
        kit::FlxG::music.reset();
    }

    template <typename Object>
    void clickOn(const Object& object) {
        // Objects are placed in the game's 540 x 320 units while the runner takes window pixels at
        // zoom 2, hence the doubling: a button at x 210 with width 120 is clicked at x 540.
        runner_->click(2 * (object.x + object.width / 2), 2 * (object.y + object.height / 2));
    }

    std::unique_ptr<rt::HeadlessRunner> runner_;
};

TEST_F(VarkoviaTimesTest, IsRegisteredByNameAndOpensOnTheFirstMorning) {
    ASSERT_TRUE(rt::DocumentClasses::has(times::VarkoviaTimes::kClassName));
    // The literal name is deliberate input: creation must work from the string alone, and the cast
    // then confirms which class it produced.
    auto root = rt::DocumentClasses::create("VarkoviaTimes");
    ASSERT_NE(dynamic_cast<times::VarkoviaTimes*>(root.get()), nullptr);
    EXPECT_EQ(root->zoom(), 2);
    EXPECT_EQ(root->stepMilliseconds(), 16);
    EXPECT_EQ(root->frameRate(), 30);
    EXPECT_TRUE(static_cast<kit::FlxGame&>(*root).useSystemCursor());
    ASSERT_NE(times::GameStatus::instance, nullptr) << "the game status must exist before the first screen";

    // The runner takes ownership and leaves root empty, so the checks on the document itself have
    // to come before this line.
    runner_ = std::make_unique<rt::HeadlessRunner>(std::move(root));
    runner_->step();
    EXPECT_EQ(runner_->presentation().size(), QSize(1080, 640));
    EXPECT_EQ(kit::FlxG::width, 540);
    EXPECT_EQ(kit::FlxG::height, 320);
    auto* morning = dynamic_cast<times::MorningState*>(kit::FlxG::state);
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(morning->dayText->getText(), "Day 1");
    EXPECT_EQ(times::GameStatus::instance->dayNumber, 1);
}

// Each click is followed by a step before the new screen is read from FlxG::state. The seeded
// start of 200 readers and loyalty 0 carries through the whole cycle.
TEST_F(VarkoviaTimesTest, ADayRunsFromMorningThroughTheNightToTheNextMorning) {
    runner_ = std::make_unique<rt::HeadlessRunner>(std::make_unique<times::VarkoviaTimes>());
    runner_->step();
    // Casting to a reference throws std::bad_cast if another screen is showing, so a wrong first
    // screen ends the test here.
    clickOn(*dynamic_cast<times::MorningState&>(*kit::FlxG::state).nextButton);
    runner_->step();
    auto* day = dynamic_cast<times::PlayState*>(kit::FlxG::state);
    ASSERT_NE(day, nullptr);

    // End the day at once and print the empty page.
    clickOn(*day->endDayButton);
    // The day closes over several steps after the click. The limit keeps a day that never ends
    // from hanging the test, and the assertion after the loop reports it.
    for (int i = 0; i < 2000 && !day->centerPopup->visible; ++i) runner_->step();
    ASSERT_TRUE(day->centerPopup->visible);
    clickOn(*day->centerPopup->nextButton);
    runner_->step();
    auto* night = dynamic_cast<times::NightState*>(kit::FlxG::state);
    ASSERT_NE(night, nullptr);
    // A blank page halves 200 readers to 100 and, with nothing interesting on it, takes another
    // tenth: 90, a change of -110.
    EXPECT_NE(night->messageText->getText().find("Readership: 90   (-110)"), std::string::npos)
        << night->messageText->getText();

    clickOn(*night->nextButton);
    runner_->step();
    auto* morning = dynamic_cast<times::MorningState*>(kit::FlxG::state);
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(times::GameStatus::instance->dayNumber, 2);
    EXPECT_EQ(morning->dayText->getText(), "Day 2");
    ASSERT_NE(morning->statMeters, nullptr);
    // The morning shows the bare count without a bracketed change, unlike the night's message.
    EXPECT_EQ(morning->statMeters->readerCountText->getText(), "90");
    EXPECT_NE(morning->messageText->getText().find("Loyalty is not improving."), std::string::npos);
}

}  // namespace
