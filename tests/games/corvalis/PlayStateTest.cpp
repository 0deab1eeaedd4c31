/*
 * Plays the day screen through mouse clicks and checks the scenes, music, cards and shots that
 * follow. SetUp() leaves the menu by its button, so each test begins on day 0 with `play` pointing
 * at the running state. goToDay() moves by the same buttons a player uses, and sounds are checked
 * by taking soundCount() before an action and reading soundsSince() after it. The last test goes
 * on through the fade to the result menu and then plays a second game, for which `play` has to be
 * fetched again.
 */
#include "GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"

namespace corvalis {
namespace {

class PlayStateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // checked here before the menu is used.
        if (HasFatalFailure()) return;
        click(*current<MenuState>()->nextButton);
        play = current<PlayState>();
        ASSERT_NE(play, nullptr);
    }

    Crowd& shown() { return *play->crowds[play->curDay]; }

    // `day` must be 0 to 4: at either end the button is moved off the screen, and the loop would
    // wait for a day that cannot come.
    void goToDay(int day) {
        while (play->curDay < day) click(*play->nextButton);
        while (play->curDay > day) click(*play->prevButton);
    }

    // Not owned: the game replaces the state when it returns to the menu, and the pointer is stale
    // from then on.
    PlayState* play = nullptr;
};

// Average brightness from 0 for black to 255 for white, used to measure the fade. The image must
// not be empty, as the sum is divided by its area.
double meanGray(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

struct DayCase {
    const char* caption;
    const char* music;
};
// Indexed by day, which is also the crowd's peopleConfig.
const DayCase kDays[] = {
    {"12 HRS AGO - HEADING TO WORK", "Assets_walkingMusic"},
    {"9 HRS AGO - AN AFTERNOON MOVIE", "Assets_movieMusic"},
    {"6 HRS AGO - RIDING THE BUS", "Assets_busMusic"},
    {"3 HRS AGO - ATTENDING THE RALLY", "Assets_speechMusic"},
    {"NOW - PANIC!", "Assets_runningMusic"},
};

void expectDayShown(PlayState& play, int day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const Network& network = *Game::network;
    EXPECT_EQ(play.curDay, day);
    // All five crowds stay in place; a day change just switches which one exists, so a scene can
    // keep its state while hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(play.crowds[i]->exists, i == day);
    EXPECT_EQ(play.crowds[day]->peopleConfig, day);
    EXPECT_EQ(play.activityText->getText(), kDays[day].caption);
    EXPECT_EQ(play.hintText->getText(), network.getDayHint(day));
    // A button with nowhere to go is moved to -1000, off the screen, rather than removed.
    EXPECT_EQ(play.prevButton->y, day == 0 ? -1000 : 353);
    EXPECT_EQ(play.nextButton->y, day == 4 ? -1000 : 353);
    EXPECT_EQ(play.gunHud->exists, day == 4);
}

TEST_F(PlayStateTest, LaterAndEarlierMoveBetweenTheDays) {
    EXPECT_EQ(kit::FlxG::bgColor, 0xFF202020u);
    EXPECT_EQ(play->prevNextButtonY, 353);
    EXPECT_EQ(play->activityText->x, 125);
    expectDayShown(*play, 0);
    EXPECT_EQ(play->crowdMusic->name(), "Assets_walkingMusic");
    saveScreen("day0");

    for (int day = 1; day <= 4; ++day) {
        // Taken before the click, so that sounds of earlier days cannot satisfy the check below.
        const std::size_t sounds = soundCount();
        click(*play->nextButton);
        expectDayShown(*play, day);
        EXPECT_TRUE(logHas("Cur day = " + std::to_string(day)));
        // The button's press and release sounds, and the scene's music.
        const auto started = soundsSince(sounds);
        EXPECT_NE(std::find(started.begin(), started.end(), kDays[day].music), started.end());
        EXPECT_EQ(play->crowdMusic->name(), kDays[day].music);
        EXPECT_TRUE(play->crowdMusic->playing());
        runner->step(30);
        saveScreen("day" + std::to_string(day));
    }
    // A scene left and shown again goes on from where it was; its music starts again.
    const double busTime = play->crowds[2]->time;
    // Keeps hold of the old music, since the day change puts another sound in crowdMusic and this
    // one must be seen to stop.
    auto runningMusic = play->crowdMusic;
    goToDay(2);
    expectDayShown(*play, 2);
    EXPECT_FALSE(runningMusic->playing());
    // One step of 0.016 s has passed since the bus came back. The 30 steps run on each of days 3
    // and 4 left its clock alone.
    EXPECT_EQ(play->crowds[2]->time, busTime + 0.016);
    EXPECT_EQ(play->crowdMusic->name(), "Assets_busMusic");
}

TEST_F(PlayStateTest, TheCardShowsWhoWasClicked) {
    const Network& network = *Game::network;
    const std::string mastermind = network.getSaboteurIds(false).substr(0, 1);
    // Day 0 starts with the mastermind as the clicked person; his card came with a click sound.
    EXPECT_TRUE(play->clickedPersonSprite->exists);
    EXPECT_EQ(play->clickedPersonSprite->getName(), network.getPersonName(mastermind));
    EXPECT_EQ(play->clickedPersonSprite->sprite->frame, network.getPersonSpriteFrame(mastermind));
    EXPECT_EQ(play->clickedPersonSprite->pos.x, 400);
    const auto clicks = [&](std::size_t since) {
        const auto names = soundsSince(since);
        return std::count(names.begin(), names.end(), "Assets_clickSound");
    };
    // Counts from the very start, the press of the menu's button included, so the buttons' own
    // sounds must go by other names.
    EXPECT_EQ(clicks(0), 1);

    goToDay(1);
    EXPECT_FALSE(play->clickedPersonSprite->exists);  // nobody clicked on this day yet

    std::size_t sounds = soundCount();
    // The mastermind is left out because his name was the last one on the card: choosing him again
    // would be no change of name.
    const Person* pressed = pressPerson(shown(), [&](const Person& p) { return p.id != "?" && p.id != mastermind; });
    ASSERT_NE(pressed, nullptr);
    const std::string member = pressed->id;
    EXPECT_EQ(shown().clickedPersonId, member);
    EXPECT_TRUE(play->clickedPersonSprite->exists);
    EXPECT_EQ(play->clickedPersonSprite->getName(), network.getPersonName(member));
    EXPECT_EQ(play->clickedPersonSprite->sprite->frame, network.getPersonSpriteFrame(member));
    EXPECT_EQ(clicks(sounds), 1);
    saveScreen("day1_card");

    // Two bystanders in a row: one change of card, one click sound.
    sounds = soundCount();
    const Person* first = pressPerson(shown(), [](const Person& p) { return p.id == "?"; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shown().clickedPersonId, "?");
    EXPECT_EQ(play->clickedPersonSprite->getName(), "Bystander");
    EXPECT_EQ(play->clickedPersonSprite->sprite->frame, 0);
    // A different person but the same id and name, so the card has nothing new to show and stays
    // silent.
    ASSERT_NE(pressPerson(shown(), [&](const Person& p) { return p.id == "?" && &p != first; }), nullptr);
    EXPECT_EQ(shown().clickedPersonId, "?");
    EXPECT_EQ(clicks(sounds), 1);

    // Each day keeps its own clicked person; the card clicks whenever the name it shows changes.
    sounds = soundCount();
    goToDay(0);
    EXPECT_EQ(play->clickedPersonSprite->getName(), network.getPersonName(mastermind));
    EXPECT_EQ(clicks(sounds), 1);
    sounds = soundCount();
    goToDay(1);
    EXPECT_EQ(play->clickedPersonSprite->getName(), "Bystander");
    EXPECT_EQ(clicks(sounds), 1);

    // The last day never shows the card.
    goToDay(4);
    EXPECT_FALSE(play->clickedPersonSprite->exists);
    EXPECT_TRUE(play->gunHud->exists);
}

// The last day played to its end through the mouse: five hits, two seconds, a one-second fade to
// black, then the menu judging the ids stored.
TEST_F(PlayStateTest, FiveShotsEndTheGameAtTheJudgingMenu) {
    struct Case {
        const char* name;
        bool bystanderFirst;
        MenuState::Mode mode;
    };
    // Both cases run in one game session, so the second also covers starting again from a result
    // menu.
    const Case cases[] = {{"victory", false, MenuState::Mode::Victory}, {"failure", true, MenuState::Mode::Failure}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!current<PlayState>()) {
            click(*current<MenuState>()->nextButton);  // "AGAIN"
            click(*current<MenuState>()->nextButton);  // "BEGIN"
            // "BEGIN" has made a new PlayState, so the pointer from the first game must be
            // replaced before use.
            play = current<PlayState>();
            ASSERT_NE(play, nullptr);
        }
        // Fetched anew in each case, because "AGAIN" draws a new network.
        const Network& network = *Game::network;
        goToDay(4);
        Crowd& running = shown();
        std::string expected;
        // The bystander costs one of the five bullets, so the loop below stops after four
        // saboteurs and the last one, the bomber, survives: enough for a failure.
        if (c.bystanderFirst) {
            ASSERT_NE(pressPerson(running, [](const Person& p) { return p.id == "?"; }), nullptr);
            expected += "?";
        }
        const std::string saboteurs = network.getSaboteurIds(false);
        for (char id : saboteurs) {
            if (running.numBulletsFired == running.numBulletsAtStart) break;
            const Person* shot = pressPerson(running, [&](const Person& p) { return p.id == std::string(1, id); });
            ASSERT_NE(shot, nullptr) << id << " after " << running.killedPeopleIds.size() << " shots at scene time " << running.time;
            // Built up alongside the shots, so the later comparison checks their order as well as
            // who was hit.
            expected += id;
            if (running.numBulletsFired == 2) {
                runner->step(40);  // the flash of the shot has passed
                saveScreen(std::string("day4_") + c.name + "_shooting");
            }
        }
        ASSERT_EQ(running.numBulletsFired, 5);
        std::string killed;
        for (const std::string& id : running.killedPeopleIds) killed += id;
        ASSERT_EQ(killed, expected);
        // Further presses use no bullet.
        runner->click(225 * 2, 200 * 2);
        EXPECT_EQ(running.numBulletsFired, 5);

        // Two seconds, during which the days can still be browsed.
        click(*play->prevButton);
        EXPECT_EQ(play->curDay, 3);
        // At 0.016 s a step this is 1.6 s, still short of the two seconds; the 30 steps further
        // down bring it to 2.08 s.
        runner->step(100);
        // In the second case this also needs the first game's ids to have been cleared on the way
        // through the menu.
        EXPECT_EQ(Game::recentKilledPeopleIds, "");
        EXPECT_FALSE(kit::FlxG::camera->fading());
        runner->step(30);
        EXPECT_EQ(Game::recentKilledPeopleIds, killed);
        EXPECT_TRUE(kit::FlxG::camera->fading());
        runner->render();
        const double litAtStart = meanGray(runner->screen());
        // About 0.72 s into the one-second fade, where an even fade leaves some 0.28 of the light,
        // under the 0.35 allowed.
        runner->step(45);
        runner->render();
        EXPECT_LT(meanGray(runner->screen()), litAtStart * 0.35);
        EXPECT_EQ(current<PlayState>(), play);

        const std::size_t sounds = soundCount();
        // Brings the fade to 65 steps, or 1.04 s, just past its end, when the menu takes over.
        runner->step(20);
        MenuState* menu = current<MenuState>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->mode, c.mode);
        EXPECT_EQ(Game::recentKilledPeopleIds, killed);
        const auto started = soundsSince(sounds);
        EXPECT_NE(std::find(started.begin(), started.end(),
                            c.mode == MenuState::Mode::Victory ? "Assets_victorySound" : "Assets_failureSound"),
                  started.end());
        saveScreen(std::string("end_") + c.name);
    }
}

}  // namespace
}  // namespace corvalis
