// Whole games of The Varkovia Times, played from the document class through the mouse alone by a
// scripted editor, to each way a game ends: the first goal missed, the second goal missed, the
// rebels' victory (and the next game under the other government) and dismissal after day 10.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "ScriptedEditor.h"
#include "WorkDayFixture.h"
#include "kit/FlxG.h"
#include "runtime/StageRoot.h"
#include "times/GameStatus.h"
#include "times/MorningState.h"
#include "times/PlayState.h"
#include "times/StatMeters.h"

namespace {

using timestest::Editorial;

// The closing verdict common to the three losing letters. The victory letter is checked for not
// having it, so this one text separates losing from winning.
constexpr const char* kFailureVerdict = "Your services are no longer required.";

// The helpers hold no copy of the game's state: each call reads the current screen and the current
// status again, so the same helper serves day after day and carries on into the next game.
class WholeGameTest : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    // The movie and the seed go in before the document is created, so whatever it does at creation
    // or in the first step already draws on them. The fixed seed keeps the reader and loyalty
    // figures repeatable, which the bounds in the tests rely on.
    void SetUp() override {
        rt::Library::install(timestest::packedMovie());
        rt::Random::seed(2024);
        // The game made the way the player control makes it: by the movie's document class name.
        runner_ = std::make_unique<rt::HeadlessRunner>(rt::DocumentClasses::create("VarkoviaTimes"));
        // The game gets one step before the editor is built on the runner.
        runner_->step();
        editor_ = std::make_unique<timestest::ScriptedEditor>(*runner_);
    }
    // Takes things down in the reverse order of SetUp: the editor was built on the runner, so it
    // goes first. The music is held globally and would outlive the test, so it is let go here,
    // while context_ still exists.
    void TearDown() override {
        editor_.reset();
        runner_.reset();
        kit::FlxG::music.reset();
    }

    // Dereferences the global instance unchecked, so it is for use only once the game has made its
    // status.
    times::GameStatus& status() const { return *times::GameStatus::instance; }
    times::MorningState& morning() const { return editor_->screen<times::MorningState>(); }
    std::string letter() const { return morning().messageText->getText(); }
    // Looks for an exact run of characters, so case, spaces and any line break inside the words
    // count.
    bool letterSays(const std::string& words) const { return letter().find(words) != std::string::npos; }

    // Plays the days first to last (each from its morning to the next) with one editorial line.
    void playDays(int first, int last, Editorial editorial) {
        // Both ends are included: playDays(1, 3) starts on the morning of day 1 and stops on the
        // morning of day 4. That last morning is not checked here, so the caller may expect a game
        // over on it. A failed ASSERT leaves only this helper, not the test that called it.
        for (int d = first; d <= last; ++d) {
            ASSERT_EQ(status().dayNumber, d);
            ASSERT_FALSE(morning().gameOver) << "game over on the morning of day " << d << ":\n" << letter();
            editor_->playDay(editorial);
        }
    }

    // The morning ends the game: its one button leads to the next game.
    void expectGameOverMorning(int day, const std::string& buttonLabel) {
        EXPECT_EQ(status().dayNumber, day);
        EXPECT_EQ(morning().dayText->getText(), "Day " + std::to_string(day));
        EXPECT_TRUE(morning().gameOver);
        timestest::expectBottomButton(*morning().nextButton, buttonLabel);
    }

    // After a game over: the button starts a new game at its day-1 briefing.
    void expectNextGameStarts() {
        // Which government rules the new game depends on how the last one ended, so stateInControl
        // is left to the callers.
        editor_->pressMorningButton();
        EXPECT_EQ(status().dayNumber, 1);
        // Set after every ending played here, the lost games and the dismissal included, so it
        // does not tell that a game was won.
        EXPECT_TRUE(status().haveWonAtLeastOnce);
        EXPECT_EQ(status().readership.curLoyalty, 0);
        EXPECT_EQ(status().readership.curReaderCount, 200);
        EXPECT_FALSE(morning().gameOver);
        EXPECT_EQ(morning().dayText->getText(), "Day 1");
        EXPECT_TRUE(letterSays("A new wife and child have been found for you.")) << letter();
        timestest::expectBottomButton(*morning().nextButton, "Start Work");
    }

    std::unique_ptr<rt::HeadlessRunner> runner_;
    std::unique_ptr<timestest::ScriptedEditor> editor_;
};

TEST_F(WholeGameTest, PrintingAgainstTheGovernmentEndsTheGameOnTheMorningOfDayFour) {
    playDays(1, 3, Editorial::Rebel);

    expectGameOverMorning(4, "Accept Fate");
    EXPECT_LT(status().readership.curLoyalty, 20);
    EXPECT_TRUE(letterSays("You have failed to inspire your readers.")) << letter();
    EXPECT_TRUE(letterSays(kFailureVerdict)) << letter();
    EXPECT_FALSE(letterSays("Article Positioning")) << "a game-over letter carries no lesson";
    EXPECT_TRUE(status().stateInControl);
    EXPECT_TRUE(timestest::showsPicture(*morning().logoSprite, "Assets_logo"));
    timestest::saveScreenIfAsked(*runner_, "whole_game_first_goal_missed");

    expectNextGameStarts();
    EXPECT_TRUE(status().stateInControl);
}

TEST_F(WholeGameTest, LoyalButThinPapersLoseTheReadersOfTheSecondGoal) {
    playDays(1, 3, Editorial::Loyal);
    // The first goal has to be met, or the game would already be over and the second goal never
    // tested.
    ASSERT_GE(status().readership.curLoyalty, 20);
    EXPECT_TRUE(letterSays("Attain at least 400 readers by the end of day 5.")) << letter();
    timestest::expectBottomButton(*morning().nextButton, "Start Work");

    playDays(4, 5, Editorial::Dull);
    expectGameOverMorning(6, "Accept Fate");
    // Loyalty still meets its mark, so the number of readers alone ends this game.
    EXPECT_GE(status().readership.curLoyalty, 20);
    EXPECT_LT(status().readership.curReaderCount, 400);
    EXPECT_TRUE(letterSays("You have failed to acquire enough readers with loyalty 20.")) << letter();
    EXPECT_TRUE(letterSays("The Varkovia Times")) << letter();
    EXPECT_TRUE(letterSays(kFailureVerdict)) << letter();
    EXPECT_EQ(morning().statMeters->readerCountText->getText(), std::to_string(status().readership.curReaderCount));
    timestest::saveScreenIfAsked(*runner_, "whole_game_second_goal_missed");

    expectNextGameStarts();
}

TEST_F(WholeGameTest, TheRebelsWinOnDayElevenAndTheNextGameIsPlayedUnderFreelund) {
    // Five loyal days meet both goals. From day 6 on the rebel line can run for five days without
    // a game over, which playDays checks each morning.
    playDays(1, 5, Editorial::Loyal);
    EXPECT_GE(status().readership.curReaderCount, 400);
    EXPECT_TRUE(letterSays("From now on you will no longer be under close oversight.")) << letter();

    playDays(6, 10, Editorial::Rebel);
    expectGameOverMorning(11, "Let's Go!");
    EXPECT_TRUE(morning().victory);
    EXPECT_EQ(status().readership.curLoyalty, -30);
    EXPECT_GE(status().readership.curReaderCount, 1000);
    EXPECT_FALSE(status().stateInControl);
    EXPECT_TRUE(letterSays("We have done it!")) << letter();
    EXPECT_TRUE(letterSays("Long Live Freelund!")) << letter();
    EXPECT_FALSE(letterSays(kFailureVerdict)) << letter();
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    EXPECT_EQ(morning().messageText->color & 0xFFFFFF, 0xFF0000u) << "the rebels write in red";
    EXPECT_TRUE(timestest::showsPicture(*morning().logoSprite, "Assets_logo2"));
    timestest::saveScreenIfAsked(*runner_, "whole_game_rebels_victory");

    expectNextGameStarts();
    // The change of government outlasts the reset to day 1, while loyalty and readers start again.
    EXPECT_FALSE(status().stateInControl);
    EXPECT_TRUE(letterSays("Freedom has returned to Freelund")) << letter();
    EXPECT_TRUE(letterSays("The Freelund Times")) << letter();
    EXPECT_FALSE(letterSays("Varkovia")) << letter();
    EXPECT_TRUE(timestest::showsPicture(*morning().logoSprite, "Assets_logo2"));
    timestest::saveScreenIfAsked(*runner_, "whole_game_freelund_day1");

    // The first day of the new game: the page carries the new government's nameplate.
    editor_->pressMorningButton();
    // Fetched after the button press, once the work day is the current screen, and not used again
    // after the page is sent to print.
    times::PlayState& day = editor_->screen<times::PlayState>();
    EXPECT_TRUE(timestest::showsPicture(*day.paper->logoSprite, "Assets_logoSmall2"));
    editor_->layOutPage(Editorial::Loyal);
    EXPECT_GE(day.paper->getSummary().articleCoveragePercentage, 0.75);
    timestest::saveScreenIfAsked(*runner_, "whole_game_freelund_page");
    // The day is played step by step instead of through playDay, so that the page can be looked at
    // between layout and printing.
    editor_->sendToPrint();
    editor_->goToSleep();
    EXPECT_EQ(status().dayNumber, 2);
    // Loyalty counts towards whichever government rules: the loyal line raises it from 0 under
    // Freelund too.
    EXPECT_GT(status().readership.curLoyalty, 0);
    EXPECT_FALSE(status().stateInControl);
}

TEST_F(WholeGameTest, LoyalServiceToTheEndOfDayTenEndsInDismissal) {
    playDays(1, 10, Editorial::Loyal);
    expectGameOverMorning(11, "Accept Fate");
    EXPECT_FALSE(morning().victory);
    // Read once before the next game resets it to 0; the same number picks the performance message
    // expected in the letter.
    const int loyalty = status().readership.curLoyalty;
    EXPECT_GE(loyalty, 20);
    EXPECT_TRUE(status().stateInControl);
    EXPECT_TRUE(letterSays("We have reviewed your file.")) << letter();
    EXPECT_TRUE(letterSays(times::MorningState::getPerformanceMessage(loyalty))) << letter();
    EXPECT_TRUE(letterSays(kFailureVerdict)) << letter();
    EXPECT_FALSE(letterSays("We have done it!")) << letter();
    EXPECT_EQ(morning().messageText->color & 0xFFFFFF, 0x000000u);
    EXPECT_TRUE(timestest::showsPicture(*morning().logoSprite, "Assets_logo"));
    timestest::saveScreenIfAsked(*runner_, "whole_game_dismissal");

    expectNextGameStarts();
    EXPECT_TRUE(status().stateInControl);
}

}  // namespace
