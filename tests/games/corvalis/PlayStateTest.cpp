#include "GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"

namespace corvalis {
namespace {

class PlayStateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        click(*current<MenuState>()->nextButton);
        play = current<PlayState>();
        ASSERT_NE(play, nullptr);
    }

    Crowd& shown() { return *play->crowds[play->curDay]; }

    void goToDay(int day) {
        while (play->curDay < day) click(*play->nextButton);
        while (play->curDay > day) click(*play->prevButton);
    }

    PlayState* play = nullptr;
};

struct DayCase {
    const char* caption;
    const char* music;
};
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
    for (int i = 0; i < 5; ++i) EXPECT_EQ(play.crowds[i]->exists, i == day);
    EXPECT_EQ(play.crowds[day]->peopleConfig, day);
    EXPECT_EQ(play.activityText->getText(), kDays[day].caption);
    EXPECT_EQ(play.hintText->getText(), network.getDayHint(day));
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
    auto walkingMusic = play->crowdMusic;
    goToDay(2);
    expectDayShown(*play, 2);
    EXPECT_FALSE(walkingMusic->playing());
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
    EXPECT_EQ(clicks(0), 1);

    goToDay(1);
    EXPECT_FALSE(play->clickedPersonSprite->exists);  // nobody clicked on this day yet

    std::size_t sounds = soundCount();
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

}  // namespace
}  // namespace corvalis
