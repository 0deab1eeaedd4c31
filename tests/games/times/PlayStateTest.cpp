// The work-day screen: its build, the day's time at each speed, the stories arriving, the alarm,
// the end of the day, End Day and "Send to Print".
#include <cmath>
#include <map>

#include "ScreenChecks.h"
#include "WorkDayFixture.h"
#include "kit/FlxButton.h"
#include "kit/FlxSound.h"
#include "times/Article.h"
#include "times/Blurb.h"
#include "times/NewsItem.h"
#include "times/NightState.h"
#include "times/PaperSummary.h"
#include "times/PlayState.h"

using times::NewsItem;
using times::PlayState;

namespace {

constexpr const char* kAlarm = "Assets_alarmSound";
constexpr const char* kDayOver = "Assets_dayOverSound";

class PlayStateTest : public timestest::WorkDayFixture {
protected:
    // Starts the game on the work day of the given number; one step has run.
    PlayState& startDay(int dayNumber) {
        status_->dayNumber = dayNumber;
        startGame(std::make_unique<PlayState>());
        auto* play = dynamic_cast<PlayState*>(game().state());
        if (!play) throw std::runtime_error("not on the work day");
        return *play;
    }
    PlayState& play() { return static_cast<PlayState&>(*game().state()); }

    // Steps until the day's time is up (the popup shows); returns the steps run.
    int stepUntilTimeUp(int limit) {
        int steps = 0;
        while (!play().centerPopup->visible && steps < limit) {
            runner_->step();
            ++steps;
        }
        return steps;
    }

    // Draws the screen, saved as PNG when TIMES_SCREENS names a folder.
    void saveShot(const char* name) { timestest::saveScreenIfAsked(*runner_, name); }
    std::uint32_t screenPixel(int x, int y) const { return runner_->screen().pixel(x, y) & 0xFFFFFF; }
    // True when the colour (0xRRGGBB) is drawn at (x, y) or a pixel beside it.
    bool screenColourNear(int x, int y, std::uint32_t rgb) const {
        const QImage screen = runner_->screen();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((screen.pixel(x + dx, y + dy) & 0xFFFFFF) == rgb) return true;
        return false;
    }

    // Presses the size icon of the story's blurb, moves to the logical point and releases there.
    void dragToPage(const NewsItem* item, int articleSize, double toX, double toY) {
        times::Blurb* blurb = nullptr;
        for (int i = 0; i < play().feed->blurbs->length(); ++i)
            if (play().feed->blurbAt(i).visible && play().feed->blurbAt(i).newsItem == item) blurb = &play().feed->blurbAt(i);
        ASSERT_NE(blurb, nullptr);
        const kit::FlxSprite& icon = *blurb->iconForSize(articleSize);
        const double ix = icon.x + icon.width / 2, iy = icon.y + icon.height / 2;
        runner_->mouseMove(2 * ix, 2 * iy);
        runner_->step();
        runner_->mouseDown(2 * ix, 2 * iy);
        runner_->step();
        runner_->mouseMove(2 * toX, 2 * toY);
        runner_->step(2);
        runner_->mouseUp(2 * toX, 2 * toY);
        runner_->step();
    }
};

TEST_F(PlayStateTest, ScreenIsBuiltInDrawingOrder) {
    PlayState& day = startDay(2);
    EXPECT_EQ(kit::FlxG::bgColor, 0xFFFFFFFFu);
    ASSERT_TRUE(kit::FlxG::music);
    EXPECT_EQ(kit::FlxG::music->name(), "Assets_nullSound");

    ASSERT_EQ(day.length(), 12);
    const std::vector<std::shared_ptr<kit::FlxBasic>> order = {
        day.background, day.feed,         day.feed->subObjects,  day.paper,
        day.paper->subObjects, day.clock, day.clock->dayNumberText, day.centerPopup,
        day.centerPopup->subObjects, day.endDayButton, day.statMeters};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(day.members[i], order[i]) << i;
    auto mute = std::dynamic_pointer_cast<kit::FlxButton>(day.members[11]);
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->x, 265);
    EXPECT_EQ(mute->y, 5);

    EXPECT_EQ(day.background->width, 540);
    EXPECT_EQ(day.background->height, 320);
    EXPECT_EQ(day.clock->dayNumberText->getText(), "Day 2");
    EXPECT_EQ(day.endDayButton->x, 0);
    EXPECT_EQ(day.endDayButton->y, 94);
    EXPECT_EQ(day.endDayButton->width, 60);
    EXPECT_EQ(day.endDayButton->height, 20);
    EXPECT_EQ(day.endDayButton->label->getText(), "End Day");
    EXPECT_EQ(timestest::countColour(day.endDayButton->pixels(), 0), 60 * 20);
    EXPECT_EQ(day.statMeters->readerNameText->x, -7);
    EXPECT_EQ(day.statMeters->readerCountText->getText(), "200");
    EXPECT_FALSE(day.centerPopup->visible);
    // Every button got the press and release sounds.
    for (const kit::FlxButton* b : {day.endDayButton.get(), day.centerPopup->nextButton.get(), mute.get()}) {
        ASSERT_TRUE(b->soundDown && b->soundUp);
        EXPECT_EQ(b->soundDown->name(), "Assets_buttonDownSound");
    }
}

TEST_F(PlayStateTest, ReadershipShownWithoutChangeMarks) {
    status_->readership.preReaderCount = 238;
    status_->readership.curReaderCount = 250;
    status_->readership.curLoyalty = 12;
    PlayState& day = startDay(4);
    EXPECT_EQ(day.statMeters->readerCountText->getText(), "250");
    EXPECT_EQ(day.statMeters->loyaltyMeter->valueText->getText(), "12");
    EXPECT_EQ(timestest::countColour(day.statMeters->loyaltyMeter->needle->pixels(), 0xFF00FF00), 0);
}

// The day's time at its speed, the stories entering the feed in the steps their times pass and in
// array order within a step, the alarm once at 45 s, the end once after 60 s.
struct DayRun {
    int dayNumber;
    bool hurry;          // End Day pressed at once
    double alarmAfter;   // real seconds
    double timeUpAfter;  // real seconds
};

class PlayStateDayRun : public PlayStateTest, public ::testing::WithParamInterface<DayRun> {};

TEST_P(PlayStateDayRun, TimeRunsAndStoriesArrive) {
    const DayRun run = GetParam();
    PlayState& day = startDay(run.dayNumber);
    EXPECT_EQ(day.speed, run.dayNumber == 1 ? 0.5 : 1.0);
    if (run.hurry) {
        day.onClickEndDay();
        EXPECT_EQ(day.speed, 10);
    }
    const auto& items = day.day->newsItems;
    ASSERT_GE(items.size(), 7u);
    // Entered in the first step: the first story's time is 0.
    EXPECT_TRUE(day.feed->hasBlurb(items[0]));

    std::map<const NewsItem*, int> enteredAtStep;
    int steps = 1, alarmStep = -1, timeUpStep = -1;
    while (steps < 20000 && timeUpStep < 0) {
        const double before = day.time;
        runner_->step();
        ++steps;
        if (alarmStep < 0 && timesStarted(kAlarm) > 0) {
            alarmStep = steps;
            EXPECT_LT(before, 45.0);
            EXPECT_GE(day.time, 45.0);
        }
        if (day.centerPopup->visible) {
            timeUpStep = steps;
            EXPECT_LE(before, 60.0);
            EXPECT_GT(before + 0.016 * day.speed, 60.0);
            EXPECT_EQ(day.time, 60.0);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(day.feed->hasBlurb(items[i]), items[i]->appearTime < day.time) << i << " at " << day.time;
            if (day.feed->hasBlurb(items[i])) enteredAtStep.emplace(items[i], steps);
        }
    }
    ASSERT_GT(timeUpStep, 0);
    // In real seconds, within the step or two that the speed change and rounding may shift.
    const double stepSeconds = 0.016;
    EXPECT_NEAR(alarmStep * stepSeconds, run.alarmAfter, 2 * stepSeconds);
    EXPECT_NEAR(timeUpStep * stepSeconds, run.timeUpAfter, 2 * stepSeconds);

    // The feed's pool is filled in entry order: by step, then by array order.
    std::map<const NewsItem*, std::size_t> arrayIndex;
    for (std::size_t i = 0; i < items.size(); ++i) arrayIndex[items[i]] = i;
    std::pair<int, std::size_t> last{0, 0};
    for (int i = 0; i < day.feed->blurbs->length(); ++i) {
        const times::Blurb& b = day.feed->blurbAt(i);
        if (!b.visible) continue;
        const std::pair<int, std::size_t> key{enteredAtStep[b.newsItem], arrayIndex[b.newsItem]};
        EXPECT_LT(last, key);
        last = key;
    }
    EXPECT_EQ(timesStarted(kAlarm), 1);
    EXPECT_EQ(timesStarted(kDayOver), 1);
    for (const auto& s : runner_->soundsStarted())
        if (s.name == kAlarm || s.name == kDayOver) {
            EXPECT_NEAR(s.volume, 0.25 * kit::FlxG::volume, 1e-9) << s.name;
        }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlayStateDayRun,
                         ::testing::Values(DayRun{1, false, 90, 120}, DayRun{2, false, 45, 60},
                                           DayRun{7, false, 45, 60}, DayRun{3, true, 4.5, 6},
                                           DayRun{1, true, 4.5, 6}),
                         [](const ::testing::TestParamInfo<DayRun>& info) {
                             return "Day" + std::to_string(info.param.dayNumber) + (info.param.hurry ? "Hurried" : "");
                         });

TEST_F(PlayStateTest, StoryEntersOnlyOnceItsTimeIsStrictlyPast) {
    PlayState& day = startDay(3);
    NewsItem* late = day.day->newsItems.back();
    ASSERT_FALSE(day.feed->hasBlurb(late));
    // The next step brings the time exactly to the story's time: not yet.
    late->appearTime = day.time + kit::FlxG::elapsed * day.speed;
    runner_->step();
    EXPECT_EQ(day.time, late->appearTime);
    EXPECT_FALSE(day.feed->hasBlurb(late));
    runner_->step();
    EXPECT_TRUE(day.feed->hasBlurb(late));
}

TEST_F(PlayStateTest, TimeUpFreezesTheDayAndOffersPrinting) {
    PlayState& day = startDay(2);
    day.time = 59.99;
    runner_->step();
    ASSERT_TRUE(day.centerPopup->visible);
    EXPECT_EQ(day.time, 60.0);
    EXPECT_FALSE(day.paper->enabled);
    EXPECT_FALSE(day.feed->enabled);
    EXPECT_EQ(day.centerPopup->messageText->getText(),
              "The day is over. There is no more time. We must send to print immediately.");
    EXPECT_EQ(day.centerPopup->nextButton->label->getText(), "Send to Print");
    EXPECT_TRUE(day.centerPopup->nextButton->visible);
    // The hour hand stays red at the frozen end; the day-over sound is not replayed, and End Day
    // changes nothing any more.
    clickOn(*day.endDayButton);
    runner_->step(100);
    EXPECT_EQ(day.time, 60.0);
    EXPECT_EQ(timesStarted(kDayOver), 1);
    EXPECT_GT(timestest::countColour(day.clock->pixels(), 0xFFFF0000), 0);
}

TEST_F(PlayStateTest, SendToPrintTalliesThePageAndOpensTheNight) {
    PlayState& day = startDay(2);
    // Wait for two stories with headlines, then lay them out on the page.
    std::vector<NewsItem*> printed;
    while (printed.size() < 2 && day.time < 44) {
        runner_->step();
        printed.clear();
        for (NewsItem* item : day.day->newsItems)
            if (day.feed->hasBlurb(item) && item->hasArticleText() && printed.size() < 2) printed.push_back(item);
    }
    ASSERT_EQ(printed.size(), 2u);
    runner_->step(200);  // the list has slid into place
    dragToPage(printed[0], times::PaperSummary::kArticleSizeB, 350, 60);
    dragToPage(printed[1], times::PaperSummary::kArticleSizeM, 380, 240);
    ASSERT_EQ(day.paper->getArticleSizeWithNewsItem(printed[0]), times::PaperSummary::kArticleSizeB);
    ASSERT_EQ(day.paper->getArticleSizeWithNewsItem(printed[1]), times::PaperSummary::kArticleSizeM);
    saveShot("workday-midday");

    // The expected result: the same tally applied to a copy of the readership.
    times::PaperSummary summary;
    summary.applyNewsItem(*printed[0], times::PaperSummary::kArticleSizeB);
    summary.applyNewsItem(*printed[1], times::PaperSummary::kArticleSizeM);
    times::Readership expected = status_->readership;
    expected.applyPaperSummary(summary);

    clickOn(*day.endDayButton);
    stepUntilTimeUp(2000);
    ASSERT_TRUE(day.centerPopup->visible);
    saveShot("workday-popup");
    const auto dayItems = day.day->newsItems;
    clickOn(*day.centerPopup->nextButton);

    ASSERT_NE(dynamic_cast<times::NightState*>(game().state()), nullptr);
    EXPECT_EQ(status_->readership.curLoyalty, expected.curLoyalty);
    EXPECT_EQ(status_->readership.curReaderCount, expected.curReaderCount);
    EXPECT_EQ(status_->readership.comments, expected.comments);
    EXPECT_EQ(status_->dayNumber, 2);
    for (const NewsItem* item : dayItems)
        EXPECT_EQ(item->used, item == printed[0] || item == printed[1]) << item->blurbText;
}

TEST_F(PlayStateTest, EmptyPageIsPrintedOnceEvenIfReleasedTwice) {
    PlayState& day = startDay(5);
    day.onClickEndDay();
    stepUntilTimeUp(1000);
    const kit::FlxButton& send = *day.centerPopup->nextButton;
    const double sx = 2 * (send.x + send.width / 2), sy = 2 * (send.y + send.height / 2);
    runner_->mouseMove(sx, sy);
    runner_->step();
    // Two quick clicks before the switch takes effect at the next step.
    runner_->mouseDown(sx, sy);
    runner_->mouseUp(sx, sy);
    runner_->mouseDown(sx, sy);
    runner_->mouseUp(sx, sy);
    // A blank page: 200 readers halved, then cut for want of interesting stories.
    EXPECT_EQ(status_->readership.curReaderCount, 90);
    EXPECT_EQ(status_->readership.preReaderCount, 200);
    EXPECT_EQ(status_->readership.curLoyalty, 0);
    runner_->step();
    EXPECT_NE(dynamic_cast<times::NightState*>(game().state()), nullptr);
}

TEST_F(PlayStateTest, ScreenShowsClockMetersAndPopupWhereTheLayoutPutsThem) {
    PlayState& day = startDay(1);
    saveShot("workday-start");
    // 6 AM: the hour hand points down from the clock's centre (30, 50), the minute hand up.
    EXPECT_TRUE(screenColourNear(30, 58, 0x000000));
    EXPECT_TRUE(screenColourNear(30, 44, 0x000000));
    // The loyalty needle at 0 points up from (28, 287) on the dial.
    EXPECT_TRUE(screenColourNear(28, 277, 0x000000));
    // No popup yet: the feed column shows through.
    EXPECT_NE(screenPixel(160, 100), 0x000000u);
    day.time = 44.99;
    day.onClickEndDay();
    stepUntilTimeUp(100);
    runner_->step();
    saveShot("workday-end");
    // The popup's black panel covers the middle; its button is the white box below the message.
    EXPECT_EQ(screenPixel(160, 100), 0x000000u);
    EXPECT_EQ(screenPixel(300, 223), 0xFFFFFFu);
    // The hour hand at 6 PM, red.
    EXPECT_TRUE(screenColourNear(30, 58, 0xFF0000));
}

}  // namespace
