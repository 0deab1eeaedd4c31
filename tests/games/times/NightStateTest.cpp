// The night results: the result lines, the screen's text for a printed paper, and "Go to Sleep"
// advancing exactly one day into the next morning. Screens run headless with the packed movie.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "WorkDayFixture.h"
#include "kit/FlxG.h"
#include "times/MorningState.h"
#include "times/NightState.h"
#include "times/PaperSummary.h"
#include "times/Readership.h"

using times::NightState;

namespace {

TEST(NightStateText, ResultLinesShowTheChangeInBrackets) {
    struct Case {
        const char* name;
        int value, change;
        const char* line;
    };
    // The value is the total after the change, so 90 with -110 means 200 before. Gains carry an
    // explicit plus sign, and zero is written out in words.
    const Case cases[] = {
        {"Loyalty", 12, 12, "Loyalty: 12   (+12)"},
        {"Readership", 90, -110, "Readership: 90   (-110)"},
        {"Loyalty", 30, 0, "Loyalty: 30   (no change)"},
        {"Loyalty", -30, -1, "Loyalty: -30   (-1)"},
    };
    for (const Case& c : cases) EXPECT_EQ(NightState::formatResult(c.name, c.value, c.change), c.line);
}

// A default summary stands for a paper without articles, and a default readership starts at 200,
// which is why a loss of 110 leaves 90. Each comment line in the result names one cause of the
// loss.
TEST(NightStateText, BlankPaperShowsItsLossesAndComments) {
    times::Readership readership;
    readership.applyPaperSummary(times::PaperSummary());
    EXPECT_EQ(NightState::composeMessage(readership),
              "Today's issue has been printed and distributed.\n\nRESULTS\n\n"
              "      Loyalty: 0   (no change)\n"
              "      Readership: 90   (-110)\n\n"
              "* The paper is blank. Money was saved on ink, but you have lost many readers.\n"
              "* There are not enough interesting articles. You have lost readers.\n"
              "* The paper's decreasing readership has reduced its influence.\n");
}

TEST(NightStateText, UnchangedPaperHasNoComments) {
    // No paper has been applied here, so there is neither a change nor a comment and the message
    // stops after the results.
    const times::Readership readership(7, 320);
    EXPECT_EQ(NightState::composeMessage(readership),
              "Today's issue has been printed and distributed.\n\nRESULTS\n\n"
              "      Loyalty: 7   (no change)\n"
              "      Readership: 320   (no change)\n\n");
}

class NightStateTest : public timestest::WorkDayFixture {
protected:
    // Works only while the night screen is the current state; after the button has led on to the
    // morning the cast would give null.
    NightState& night() { return *dynamic_cast<NightState*>(kit::FlxG::state); }
};

TEST_F(NightStateTest, ShowsTheResultsOnBlack) {
    status_->dayNumber = 3;
    status_->readership = times::Readership(0, 200);
    times::PaperSummary summary;
    summary.numArticles = 3;  // one big and two medium positive stories, all interesting
    summary.numInterestingArticles = 3;
    summary.articleCoveragePercentage = 17.0 / 19;
    summary.totalLoyaltyEffect = 12;
    // The paper is applied before the screen starts, because the screen only reports changes
    // already held in the readership: loyalty goes from 0 to 12 and readers from 200 to 250.
    status_->readership.applyPaperSummary(summary);
    startGame(std::make_unique<NightState>());

    NightState& screen = night();
    EXPECT_EQ(kit::FlxG::bgColor, 0xFF000000u);
    timestest::expectScreenMusic("Assets_nightMusic");
    EXPECT_DOUBLE_EQ(screen.printedPaper->x, 102.5);
    EXPECT_EQ(screen.printedPaper->y, 30);
    timestest::expectBottomButton(*screen.nextButton, "Go to Sleep");
    EXPECT_EQ(screen.messageText->color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR(screen.messageText->y + screen.messageText->height / 2, 180, 0.5);
    // The text is centred on y = 180 and grows upwards as well, so a longer message could run into
    // the press above it.
    EXPECT_GT(screen.messageText->y, screen.printedPaper->y + screen.printedPaper->height) << "text under the press";
    const std::string text = screen.messageText->getText();
    EXPECT_NE(text.find("      Loyalty: 12   (+12)\n      Readership: 250   (+50)\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find("* There are many interesting articles."), std::string::npos) << text;
    // At night the meter shows the change in brackets, while the morning shows the bare count.
    EXPECT_EQ(screen.statMeters->readerCountText->getText(), "250 (+50)");
    EXPECT_EQ(screen.statMeters->readerCountText->color & 0xFFFFFF, 0xFFFFFFu);
    timestest::saveScreenIfAsked(*runner_, "night-day3");
}

TEST_F(NightStateTest, GoToSleepAdvancesOneDayIntoTheMorning) {
    status_->dayNumber = 3;
    // Loyalty 22 meets the goal of 20 judged on day 4. With a lower value the morning would open
    // as a game over and the check below would fail.
    status_->readership = times::Readership(22, 260);
    startGame(std::make_unique<NightState>());
    clickOn(*night().nextButton);
    runner_->step(3);
    EXPECT_EQ(status_->dayNumber, 4);
    auto* morning = dynamic_cast<times::MorningState*>(kit::FlxG::state);
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(morning->dayText->getText(), "Day 4");
    EXPECT_FALSE(morning->gameOver);
    EXPECT_EQ(timesStarted("Assets_buttonDownSound"), 1);
    EXPECT_EQ(timesStarted("Assets_buttonUpSound"), 1);
    EXPECT_EQ(kit::FlxG::music->name(), "Assets_mainMusic");
}

TEST_F(NightStateTest, TwoClicksBeforeTheSwitchStillAdvanceOneDay) {
    status_->dayNumber = 3;
    startGame(std::make_unique<NightState>());
    const auto& button = *night().nextButton;
    // The middle of the button, doubled because pointer positions are twice the game's
    // coordinates.
    const double x = 2 * (button.x + button.width / 2), y = 2 * (button.y + button.height / 2);
    runner_->mouseMove(x, y);
    // Lets the game see the pointer resting on the button before the presses arrive.
    runner_->step();
    // Both clicks are delivered without a step in between, so the second one comes while the night
    // screen is still current. If each click advanced the day, the count would reach 5 instead of
    // 4.
    for (int i = 0; i < 2; ++i) {
        runner_->mouseDown(x, y);
        runner_->mouseUp(x, y);
    }
    runner_->step();
    EXPECT_EQ(status_->dayNumber, 4);
    EXPECT_NE(dynamic_cast<times::MorningState*>(kit::FlxG::state), nullptr);
}

TEST_F(NightStateTest, TenthNightLeadsToTheFinalMorning) {
    status_->dayNumber = 10;
    // Exactly the rebels' goal, loyalty -30 with 1000 readers, so the morning of day 11 has to be
    // a victory.
    status_->readership = times::Readership(-30, 1000);
    startGame(std::make_unique<NightState>());
    clickOn(*night().nextButton);
    runner_->step();
    // The tenth night advances the day like any other; the ending is decided by the morning that
    // follows, not here.
    EXPECT_EQ(status_->dayNumber, 11);
    auto* morning = dynamic_cast<times::MorningState*>(kit::FlxG::state);
    ASSERT_NE(morning, nullptr);
    EXPECT_TRUE(morning->victory);
}

}  // namespace
