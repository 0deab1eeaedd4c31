// The morning briefing: which letter each morning gets, how goals are judged, the endings, and
// where its button leads. Screens run headless with the packed movie installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "WorkDayFixture.h"
#include "kit/FlxG.h"
#include "runtime/Library.h"
#include "times/MorningState.h"
#include "times/PlayState.h"

using times::MorningState;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The size check runs first because the subtraction is unsigned: with a text shorter than the
// ending it would wrap to a huge position and compare would throw. An empty ending matches every
// text.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using timestest::showsPicture;

// The sentence of dismissal. The first victory row lists it as absent, because a victory also
// counts as a game over but must not read like a sacking.
const std::string kVerdict = "Your services are no longer required.";
// The line of 42 underscores that opens a lesson. Rows list it as present to show that a lesson
// follows the letter, and as absent to show that the letter stops without one.
const std::string kLessonRule = std::string(42, '_') + "\n";

// The tests fill status_ first and only then compose a letter or start the screen, since both take
// the day, loyalty, readers and government from it.
class MorningStateTest : public timestest::WorkDayFixture {
protected:
    // The readership as a night would leave it: loyalty moved from preLoyalty to loyalty.
    void setMorning(int day, int loyalty, int preLoyalty, int readers) {
        status_->dayNumber = day;
        status_->readership.curLoyalty = loyalty;
        status_->readership.preLoyalty = preLoyalty;
        // Both counts get the same value, so the morning begins with no change in readers. A test
        // that needs a change overwrites preReaderCount afterwards, as the day 5 screen test does
        // with 300 against 350.
        status_->readership.curReaderCount = readers;
        status_->readership.preReaderCount = readers;
    }

    // Valid only while a MorningState is the current state, because the cast gives null for any
    // other and is dereferenced at once. After a click that switches states, check the cast with
    // ASSERT_NE and call this again instead of keeping the old reference.
    MorningState& morning() { return *dynamic_cast<MorningState*>(kit::FlxG::state); }

    void saveScreen(const std::string& name) { timestest::saveScreenIfAsked(*runner_, name); }
};

// One row of the letter table: the status before the morning, then the verdict and the pieces of
// text expected from it.
struct LetterCase {
    const char* name;
    // Same order as the parameters of setMorning, with the new loyalty before the old one: 2, 5,
    // 0, 200 is day 2 with loyalty risen from 0 to 5.
    int day, loyalty, preLoyalty, readers;
    bool stateInControl, haveWon;
    // A victory is a game over as well, so the victory rows set both flags; gameOver alone means
    // dismissal.
    bool gameOver, victory;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // Compared with the very end of the text, which also catches stray trailing newlines. An empty
    // string leaves the end unchecked.
    std::string ending;
};

// Composes the letters straight from the status, without starting a screen, so that many mornings
// can be checked in one test.
TEST_F(MorningStateTest, EachMorningGetsItsLetter) {
    // A goal is judged on the morning after its last day, and the rows sit on its edges. Day 4
    // needs loyalty 20: 20 goes on, 19 ends the game. Day 6 also needs 400 readers: 399 fails even
    // with loyalty 25. Day 11 needs loyalty -30 or lower and 1000 readers: 999 fails. Before the
    // deadline a shortfall only changes the wording, as with 350 readers on day 5.
    const std::vector<LetterCase> cases = {
        {"first day", 1, 0, 0, 200, true, false, false, false,
         {"Welcome to The Varkovia Times.", "editor-in-chief", "Kordania",
          "The public is not loyal to the government.\n\n",
          "\n\nYou have 3 days to raise the public's loyalty to 20.\n\n", "your wife and child"},
         {"Freedom", "new wife", kLessonRule, "[GOV]"},
         "safe location.\n\n"},
        {"first day after a victory", 1, 0, 0, 200, false, true, false, false,
         {"Welcome to The Freelund Times.", "Freedom has returned to Freelund", "A new wife and child"},
         {"Kordania", "Varkovia", "your wife"},
         "safe location.\n\n"},
        {"first day of a second game under the state", 1, 0, 0, 200, true, true, false, false,
         {"Kordania", "A new wife and child"}, {"Freedom"}, "safe location.\n\n"},
        {"progress", 2, 5, 0, 200, true, false, false, false,
         {"You are making good progress.\n\nKeep working towards a loyalty of 20 or above by the end of day 3.\n\n"
          "Your family has lost several privileges.\n\n" + kLessonRule + "Article Size\n\n"},
         {"readers"}, "\n"},
        {"target reached early", 3, 20, 12, 200, true, false, false, false,
         {"Good work.", "\n\nKeep your reader's loyalty at 20 or higher.\n\nYour family lives normally under our care.",
          "Reader Interest"},
         {}, "\n"},
        {"loyalty dropping", 3, -3, 2, 200, true, false, false, false,
         {"This is not good. Loyalty is dropping.\n", "Varkovia in a good light. Try harder.\n\n"
          "Bring your reader's loyalty to at least 20 by the end of day 3.\n\n"},
         {"[GOV]"}, "\n"},
        {"loyalty standing still", 2, 0, 0, 200, true, false, false, false,
         {"This is not good. Loyalty is not improving.\n"}, {"dropping"}, "\n"},
        {"first goal met exactly", 4, 20, 14, 200, true, false, false, false,
         {"maintain a loyalty of at least 20.\n\n", "Attain at least 400 readers by the end of day 5.\n\n" + kLessonRule +
          "Article Positioning\n\n"},
         {kVerdict}, "pleases you."},
        {"first goal missed", 4, 19, 10, 200, true, false, true, false,
         {"loyalty remains weak", kVerdict}, {kLessonRule, "Your family lives normally"}, "You will be reassigned.\n\n"},
        {"reader goal not reached", 5, 22, 20, 350, true, false, false, false,
         {"Keep your reader's loyalty at 20 or higher.\nYou must have 400 or more readers by the end of day 5.\n\n",
          "Weather"},
         {}, "affect loyalty."},
        {"reader goal held", 5, 15, 10, 400, true, false, false, false,
         {"You are making good progress.", "or above by the end of day 5.\nMaintain at least 400 readers.\n\n"}, {}, ""},
        {"second goal missed by one reader", 6, 25, 25, 399, true, false, true, false,
         {"You have failed to acquire enough readers with loyalty 20. ", "has no influence.\n\n" + kVerdict},
         {kLessonRule, "Your family is being well-cared for."}, "You will be reassigned.\n\n"},
        {"second goal met", 6, 20, 20, 400, true, false, false, false,
         {"Congratulations", "oversight", kLessonRule + "Politics"}, {kVerdict}, ""},
        {"rebel days, steady", 7, 0, 0, 600, true, false, false, false,
         {"Good morning.\n\nYour performance is: -UNSATISFACTORY-\nYour family has lost several privileges.\n\n" +
          kLessonRule + "Article Size and Reader Interest"},
         {"rebel", "1000"}, "readers."},
        {"rebel days, loyalty falling", 8, -25, -12, 900, true, false, false, false,
         {"Try harder.\n\nYour performance is: -DISASTROUS-\nYour family suffers due to your failures."},
         {kLessonRule, "Good morning"}, "failures.\n\n"},
        {"rebels' victory", 11, -30, -28, 1000, true, false, true, true,
         {"We have done it!", "Long Live Freelund!"}, {"Varkovia", kVerdict}, "Long Live Freelund!\n\n"},
        {"rebels' victory under Freelund", 11, -30, -30, 1200, false, true, true, true,
         {"Long Live Varkovia!"}, {"Freelund"}, ""},
        {"one reader short of victory", 11, -30, -30, 999, true, false, true, false,
         {"We have reviewed your file.\n\nYour performance is: -DISASTROUS-\n\n", "online communications", kVerdict},
         {"Long Live"}, "You will be reassigned.\n\n"},
        {"loyal to the end", 11, 25, 25, 500, true, false, true, false,
         {"-ACCEPTABLE-", kVerdict}, {"Long Live", kLessonRule}, "You will be reassigned.\n\n"},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row because the status is shared by the whole loop and a victory
        // changes the government in it. Without this, the row after a victory would run under the
        // wrong one.
        status_->stateInControl = c.stateInControl;
        status_->haveWonAtLeastOnce = c.haveWon;
        setMorning(c.day, c.loyalty, c.preLoyalty, c.readers);
        const MorningState::Letter letter = MorningState::composeLetter();
        EXPECT_EQ(letter.gameOver, c.gameOver);
        EXPECT_EQ(letter.victory, c.victory);
        // Composing a letter is not a plain query: on a victory it turns the government over in
        // the status. The row that starts with true ends with false and its text hails Freelund;
        // the one that starts with false ends with true and hails Varkovia. All other rows must
        // leave the flag alone.
        EXPECT_EQ(status_->stateInControl, c.victory ? !c.stateInControl : c.stateInControl);
        for (const std::string& part : c.present) EXPECT_TRUE(contains(letter.text, part)) << part << "\n--\n" << letter.text;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(letter.text, part)) << part << "\n--\n" << letter.text;
        EXPECT_TRUE(endsWith(letter.text, c.ending)) << letter.text;
        // Centred on y = 180, the letter must stay between the day caption and the button.
        kit::FlxText shown(100, 0, 340);
        shown.setText(letter.text);
        // A letter of the full 180 pixels, centred on 180, reaches from y = 90 to y = 270. A
        // longer wording in any row therefore fails here, before it shows up as an overlap on the
        // screen.
        EXPECT_LE(shown.height, 180) << letter.text;
    }
}

// The rows take the values on both sides of each band edge, because the edges do not all fall the
// same way: 20 is still MARGINAL and 21 is ACCEPTABLE, but 30 already belongs to APPRECIATED.
TEST(MorningStateLines, PerformanceAndFamilyFollowTheLoyaltyBands) {
    struct Band {
        int loyalty;
        const char* label;
        const char* fate;
    };
    const Band bands[] = {
        {30, "APPRECIATED", "is receiving excellent treatment."},
        {29, "ACCEPTABLE", "is being well-cared for."},
        {21, "ACCEPTABLE", "is being well-cared for."},
        {20, "MARGINAL", "lives normally under our care."},
        {11, "MARGINAL", "lives normally under our care."},
        {10, "UNSATISFACTORY", "has lost several privileges."},
        {-10, "UNSATISFACTORY", "has lost several privileges."},
        {-11, "DISAPPOINTING", "is being punished for your poor performance."},
        {-20, "DISAPPOINTING", "is being punished for your poor performance."},
        {-21, "DISASTROUS", "suffers due to your failures."},
        {-29, "DISASTROUS", "suffers due to your failures."},
        {-30, "DISASTROUS", "endures daily beatings."},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.loyalty);
        EXPECT_EQ(MorningState::getPerformanceMessage(b.loyalty), std::string("Your performance is: -") + b.label + "-");
        // The family's fate follows the same bands as the label with one extra step at the bottom:
        // -29 and -30 are both DISASTROUS, yet only -30 brings the beatings.
        EXPECT_EQ(MorningState::getFamilyMessage(b.loyalty), std::string("Your family ") + b.fate);
    }
}

TEST(MorningStateLines, LessonsRunFromDayTwoToSeven) {
    const char* headings[] = {"Article Size", "Reader Interest", "Article Positioning",
                              "Weather", "Politics", "Article Size and Reader Interest"};
    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const std::string lesson = MorningState::getTutorialMessage(day);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that gives 0 on success. The headings begin with day 2, hence day - 2: day 7 reads
        // index 5, the last one.
        EXPECT_EQ(lesson.rfind(kLessonRule + headings[day - 2] + "\n\n", 0), 0u) << lesson;
        // Guards against a heading without a lesson. Two of the 20 extra characters are the blank
        // line after the heading, so more than 18 must be left for the body.
        EXPECT_GT(lesson.size(), kLessonRule.size() + std::string(headings[day - 2]).size() + 20);
        // Only the lessons of days 2 and 3 close with a newline. The endings in the letter table
        // depend on this: "\n" for days 2 and 3, the last words of the lesson from day 4 on.
        EXPECT_EQ(endsWith(lesson, "\n"), day <= 3);
    }
    // Days outside 2 to 7 give an empty string, so the caller can append the result without
    // checking the day.
    for (int day : {0, 1, 8, 10, 11}) EXPECT_EQ(MorningState::getTutorialMessage(day), "") << day;
}

// Runs on the status of a fresh game, without setMorning, and so also pins down that a game begins
// on day 1.
TEST_F(MorningStateTest, FirstMorningShowsTheAssignmentAndStartsWork) {
    startGame(std::make_unique<MorningState>());
    MorningState& screen = morning();
    EXPECT_EQ(kit::FlxG::bgColor, 0xFFFFFFFFu);
    timestest::expectScreenMusic("Assets_mainMusic");
    EXPECT_EQ(screen.logoSprite->x, 145);
    EXPECT_EQ(screen.logoSprite->y, 20);
    EXPECT_TRUE(showsPicture(*screen.logoSprite, "Assets_logo"));
    timestest::expectBottomButton(*screen.nextButton, "Start Work");
    EXPECT_EQ(screen.dayText->getText(), "Day 1");
    // The first morning has no meters at all and the pointer stays null, so code that touches
    // statMeters has to allow for that.
    EXPECT_EQ(screen.statMeters, nullptr);
    // The letter is placed by its middle, not its top, so y depends on how tall the text turns
    // out; half a pixel is allowed for rounding.
    EXPECT_NEAR(screen.messageText->y + screen.messageText->height / 2, 180, 0.5);
    EXPECT_GT(screen.messageText->y, screen.dayText->y + 10) << "the letter runs into the day caption";
    EXPECT_LT(screen.messageText->y + screen.messageText->height, screen.nextButton->y) << "the letter runs into the button";
    // The mask drops the alpha byte, so that only red, green and blue are compared.
    EXPECT_EQ(screen.messageText->color & 0xFFFFFF, 0x000000u);
    saveScreen("morning-day1");

    clickOn(*screen.nextButton);
    // The click takes effect with this step. From here on the morning is no longer the current
    // state, so screen must not be used again.
    runner_->step();
    EXPECT_NE(dynamic_cast<times::PlayState*>(kit::FlxG::state), nullptr);
    // Starting work keeps the day; it is "Go to Sleep" on the night screen that advances it.
    EXPECT_EQ(status_->dayNumber, 1);
    EXPECT_EQ(timesStarted("Assets_buttonDownSound"), 1);
    EXPECT_EQ(timesStarted("Assets_buttonUpSound"), 1);
}

// A tap: the pointer, last sampled in the letter, arrives on the button with the press.
TEST_F(MorningStateTest, ATapOnStartWorkStartsWork) {
    startGame(std::make_unique<MorningState>());
    // Pointer positions are twice the game's coordinates, so this is the point 100, 100 in the
    // game, away from the button.
    runner_->mouseMove(2 * 100, 2 * 100);
    // This step makes the game sample the pointer over the letter. Without it the tap would not
    // have to cope with an outdated position.
    runner_->step();
    const kit::FlxButton& button = *morning().nextButton;
    runner_->tap(2 * (button.x + button.width / 2), 2 * (button.y + button.height / 2));
    runner_->step();
    EXPECT_NE(dynamic_cast<times::PlayState*>(kit::FlxG::state), nullptr) << "the tap missed Start Work";
}

TEST_F(MorningStateTest, LaterMorningsShowTheMetersWithoutChanges) {
    setMorning(5, 15, 10, 350);
    // Makes the readers rise by 50 overnight. The meter must still read "350" alone, where the
    // night screen would add "(+50)".
    status_->readership.preReaderCount = 300;
    startGame(std::make_unique<MorningState>());
    MorningState& screen = morning();
    ASSERT_NE(screen.statMeters, nullptr);
    EXPECT_EQ(screen.statMeters->readerCountText->getText(), "350");
    EXPECT_EQ(screen.statMeters->readerCountText->color & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(screen.dayText->getText(), "Day 5");
    EXPECT_EQ(screen.nextButton->label->getText(), "Start Work");
    EXPECT_LT(screen.messageText->y + screen.messageText->height, screen.nextButton->y) << "the letter runs into the button";
    saveScreen("morning-day5");
}

TEST_F(MorningStateTest, MissedGoalEndsTheGameAndAcceptingFateStartsANewOne) {
    // Loyalty 12 on day 4 misses the goal of 20, although it has risen from 8.
    setMorning(4, 12, 8, 260);
    status_->dayNumber = 4;
    startGame(std::make_unique<MorningState>());
    EXPECT_TRUE(morning().gameOver);
    EXPECT_EQ(morning().nextButton->label->getText(), "Accept Fate");
    saveScreen("morning-day4-missed");

    clickOn(*morning().nextButton);
    runner_->step();
    ASSERT_NE(dynamic_cast<MorningState*>(kit::FlxG::state), nullptr);
    // Accepting fate sets this flag even though the goal was missed. It makes the next first
    // letter speak of "A new wife and child" instead of "your wife and child", which is checked
    // below.
    EXPECT_TRUE(status_->haveWonAtLeastOnce);
    EXPECT_TRUE(status_->stateInControl);
    EXPECT_EQ(status_->dayNumber, 1);
    // The new game starts from loyalty 0 and 200 readers; nothing of the 12 and 260 carries over.
    EXPECT_EQ(status_->readership.curLoyalty, 0);
    EXPECT_EQ(status_->readership.curReaderCount, 200);
    EXPECT_FALSE(morning().gameOver);
    EXPECT_EQ(morning().nextButton->label->getText(), "Start Work");
    EXPECT_TRUE(contains(morning().messageText->getText(), "A new wife and child"));
}

TEST_F(MorningStateTest, VictoryTurnsTheGovernmentAndTheNextGamePlaysUnderIt) {
    // Loyalty sits exactly on the -30 the rebels ask for, and 1040 readers clear the 1000.
    setMorning(11, -30, -27, 1040);
    startGame(std::make_unique<MorningState>());
    MorningState& screen = morning();
    EXPECT_TRUE(screen.victory);
    // The government has already turned when the screen opens, before the button is clicked,
    // because the letter is composed at the start.
    EXPECT_FALSE(status_->stateInControl);
    EXPECT_EQ(screen.nextButton->label->getText(), "Let's Go!");
    // Red sets the victory apart from a dismissal, which ends the game in black.
    EXPECT_EQ(screen.messageText->color & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(contains(screen.messageText->getText(), "Long Live Freelund!"));
    EXPECT_TRUE(showsPicture(*screen.logoSprite, "Assets_logo2"));
    saveScreen("morning-day11-victory");

    clickOn(*screen.nextButton);
    runner_->step();
    ASSERT_NE(dynamic_cast<MorningState*>(kit::FlxG::state), nullptr);
    // Starting over resets the day but keeps the government, so the second game is played under
    // Freelund. Resetting this flag with the rest would undo the victory.
    EXPECT_FALSE(status_->stateInControl);
    EXPECT_EQ(status_->dayNumber, 1);
    const std::string letter = morning().messageText->getText();
    EXPECT_TRUE(contains(letter, "The Freelund Times")) << letter;
    EXPECT_TRUE(contains(letter, "Freedom has returned to Freelund")) << letter;
    EXPECT_TRUE(contains(letter, "A new wife and child")) << letter;
    EXPECT_EQ(morning().nextButton->label->getText(), "Start Work");
}

TEST_F(MorningStateTest, DismissalIsAGameOverInBlack) {
    // The loyalty goal is met and one reader is lacking, so the reader count alone decides against
    // victory.
    setMorning(11, -30, -30, 999);
    startGame(std::make_unique<MorningState>());
    EXPECT_TRUE(morning().gameOver);
    EXPECT_FALSE(morning().victory);
    EXPECT_TRUE(status_->stateInControl);
    EXPECT_EQ(morning().nextButton->label->getText(), "Accept Fate");
    EXPECT_EQ(morning().messageText->color & 0xFFFFFF, 0x000000u);
    saveScreen("morning-day11-dismissal");
}

}  // namespace
