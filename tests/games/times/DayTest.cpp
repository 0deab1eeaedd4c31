/*
 * Builds the news of single days from seeded random numbers and checks which stories are offered,
 * when they arrive and how many draws that takes. The stories come from one shared catalogue,
 * which building a Day reorders, and their used flags carry over from one Day to the next. A test
 * therefore fixes the seed and the flags first, then builds the Day, then inspects its newsItems.
 * The texts are read later through the live GameStatus, so changing that object changes what the
 * same story says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "runtime/Random.h"
#include "times/Day.h"
#include "times/GameStatus.h"
#include "times/NewsItem.h"

namespace times {
namespace {

class DayTest : public testing::Test {
protected:
    // The status member is constructed before SetUp runs, so the seed is set last and each test
    // body starts at the first draw of the sequence. Tests that loop over seeds replace it.
    void SetUp() override { rt::Random::seed(2024); }

    GameStatus status;
};

// Takes a pointer to a member function, so a predicate such as NewsItem::isWeather can be passed
// by name and is called on each item through ->*. The items must not be null.
int countIf(const std::vector<NewsItem*>& items, bool (NewsItem::*test)() const) {
    return int(std::count_if(items.begin(), items.end(), [test](const NewsItem* item) { return (item->*test)(); }));
}

// Returns a set, so a comparison with a day's offer ignores the order of the shuffled catalogue.
// Day 5 is expected to give an empty set, which holds only if isEligibleOnDay() is false for
// stories that are not bound to a day.
std::set<NewsItem*> eligibleDayBound(int day) {
    std::set<NewsItem*> eligible;
    for (NewsItem* item : NewsItem::allNewsItems()) {
        if (!item->used && item->isEligibleOnDay(day)) eligible.insert(item);
    }
    return eligible;
}

TEST_F(DayTest, EachDayOffersItsDayBoundStoriesOneWeatherAndSevenToNine) {
    const struct {
        int day;
        std::size_t dayBound;
        bool rebelLeader;
    } days[] = {{1, 1, false}, {2, 2, false}, {3, 3, true}, {4, 1, true}, {5, 0, false},
                {6, 2, true},  {7, 2, true},  {8, 3, true}, {9, 4, true}, {10, 5, true}};
    for (const auto& d : days) {
        std::set<std::size_t> countsSeen;
        for (int seed = 1; seed <= 60; ++seed) {
            rt::Random::seed(seed);
            status.reset();
            const std::set<NewsItem*> eligible = eligibleDayBound(d.day);
            ASSERT_EQ(eligible.size(), d.dayBound) << "day " << d.day;

            const Day day(d.day);
            const std::vector<NewsItem*>& items = day.newsItems;
            countsSeen.insert(items.size());
            // Duplicates collapse in the set, so the sizes agree only when no story is offered
            // twice.
            EXPECT_EQ(std::set<NewsItem*>(items.begin(), items.end()).size(), items.size()) << "day " << d.day;
            EXPECT_EQ(countIf(items, &NewsItem::isWeather), 1) << "day " << d.day;
            EXPECT_EQ(countIf(items, &NewsItem::isRebelLeader), d.rebelLeader ? 1 : 0) << "day " << d.day;
            std::set<NewsItem*> offeredDayBound;
            for (NewsItem* item : items) {
                if (item->isDayBound()) offeredDayBound.insert(item);
            }
            // Equality works both ways: a missing eligible story fails, and so does a day-bound
            // story that belongs to another day.
            EXPECT_EQ(offeredDayBound, eligible) << "day " << d.day << " seed " << seed;
        }
        // Each possible count has to turn up at least once in the 60 seeds, not merely stay in
        // range. With three equally likely counts, the chance that one never appears is about 3 *
        // (2/3)^60, far below one in a billion.
        const std::set<std::size_t> expected = d.rebelLeader ? std::set<std::size_t>{8, 9}
                                                              : std::set<std::size_t>{7, 8, 9};
        EXPECT_EQ(countsSeen, expected) << "day " << d.day;
    }
}

TEST_F(DayTest, ArrivalTimesStayBelowTheirPositionsShare) {
    for (int dayNumber = 1; dayNumber <= 10; ++dayNumber) {
        // Day 1 squeezes the arrivals into half the time.
        const double window = dayNumber == 1 ? 22.5 : 45.0;
        for (int seed = 1; seed <= 30; ++seed) {
            rt::Random::seed(seed);
            const Day day(dayNumber);
            const std::size_t n = day.newsItems.size();
            ASSERT_GT(n, 0u);
            EXPECT_EQ(day.newsItems[0]->appearTime, 0.0);
            for (std::size_t i = 1; i < n; ++i) {
                const double t = day.newsItems[i]->appearTime;
                EXPECT_GE(t, 0.0);
                // Position 3 of 9 must arrive before 45 * 3 / 9 = 15, or before 7.5 on day 1. Only
                // the upper bound grows with the position, so a later story may still arrive
                // before an earlier one.
                EXPECT_LT(t, window * double(i) / double(n)) << "day " << dayNumber << " position " << i;
            }
        }
    }
}

TEST_F(DayTest, DrawsTheCountAndTheTimesInTheirPlaceInTheSequence) {
    // Day 1 covers the halved times, day 4 the narrower choice of counts, and day 5 the plain
    // case.
    for (const int dayNumber : {1, 4, 5}) {
        rt::Random::seed(99);
        std::vector<double> draws;
        // The highest index read below is catalogue + 2n, so with n up to 9 the hundred recorded
        // draws suffice for a catalogue of at most 81 stories.
        for (int i = 0; i < 100; ++i) draws.push_back(rt::Random::next());

        // Seeding again replays the recorded sequence for the Day. The draw count below is exact
        // only if this also restarts the counter, since 100 draws have already been made.
        rt::Random::seed(99);
        const Day day(dayNumber);
        const std::size_t catalogue = NewsItem::allNewsItems().size();
        const std::size_t n = day.newsItems.size();
        // Catalogue shuffle, the count, the shuffle of the kept stories, one time per story.
        EXPECT_EQ(rt::Random::drawCount(), catalogue + 1 + n + n);
        const int r = dayNumber == 4 ? 2 : 3;
        // A draw of 0.5 gives 7 + floor(1.5) = 8 stories when r is 3, and 8 + floor(1.0) = 9 when
        // r is 2.
        EXPECT_EQ(n, std::size_t((10 - r) + int(std::floor(draws[catalogue] * r))));
        for (std::size_t i = 0; i < n; ++i) {
            double f = 0.75 * double(i) / double(n);
            if (dayNumber == 1) f *= 0.5;
            // The doubles are compared exactly, so regrouping these multiplications can break the
            // match by a rounding step. For position 4 of 8, f is 0.375 and a draw of 0.5 gives
            // 11.25.
            EXPECT_EQ(day.newsItems[i]->appearTime, draws[catalogue + 1 + n + i] * f * 60.0) << "position " << i;
        }
    }
}

TEST_F(DayTest, PrintedStoriesNeverReturnWithinAGameAndAllReturnAfterReset) {
    std::set<NewsItem*> printed;
    // A multiset keeps repeats. Its size counts the messages offered, one on each of days 3, 4 and
    // 6 to 10, and the set built from it below shows that all seven differ.
    std::multiset<NewsItem*> rebelMessages;
    for (int dayNumber = 1; dayNumber <= 10; ++dayNumber) {
        const Day day(dayNumber);
        for (NewsItem* item : day.newsItems) {
            EXPECT_FALSE(item->used) << "day " << dayNumber << ": " << item->blurbText;
            EXPECT_EQ(printed.count(item), 0u) << "day " << dayNumber << ": " << item->blurbText;
            if (item->isRebelLeader()) rebelMessages.insert(item);
            // Print everything that can be printed.
            if (item->hasArticleText()) {
                // Marking happens after this Day is built, so it affects only the days that
                // follow. Stories without article text stay unmarked.
                item->used = true;
                printed.insert(item);
            }
        }
    }
    EXPECT_EQ(rebelMessages.size(), 7u);
    EXPECT_EQ(std::set<NewsItem*>(rebelMessages.begin(), rebelMessages.end()).size(), 7u);

    status.reset();
    for (const NewsItem* item : NewsItem::allNewsItems()) EXPECT_FALSE(item->used);
    // The opening story was printed on day 1 and comes back in the new game.
    const Day first(1);
    EXPECT_EQ(eligibleDayBound(1).size(), 1u);
    EXPECT_EQ(std::count_if(first.newsItems.begin(), first.newsItems.end(),
                            [](const NewsItem* item) { return item->isDayBound(); }),
              1);
}

TEST_F(DayTest, OffersWhatIsLeftWhenFewerStoriesRemainThanTheCount) {
    for (NewsItem* item : NewsItem::allNewsItems()) {
        if (!item->isDayBound() && !item->isWeather()) item->used = true;
    }
    // No story is bound to day 5, so the weather is all that remains, although the count drawn is
    // at least 7.
    const Day quiet(5);
    ASSERT_EQ(quiet.newsItems.size(), 1u);
    EXPECT_TRUE(quiet.newsItems[0]->isWeather());
    EXPECT_EQ(quiet.newsItems[0]->appearTime, 0.0);

    // Day 10: the rebel-leader message, four rebellion stories and the weather.
    const Day last(10);
    EXPECT_EQ(last.newsItems.size(), 6u);
    EXPECT_EQ(countIf(last.newsItems, &NewsItem::isWeather), 1);
    EXPECT_EQ(countIf(last.newsItems, &NewsItem::isRebelLeader), 1);
}

TEST_F(DayTest, WeatherIsAlwaysLeftEvenWhenPrintedEveryDay) {
    for (int dayNumber = 1; dayNumber <= 10; ++dayNumber) {
        const Day day(dayNumber);
        ASSERT_EQ(countIf(day.newsItems, &NewsItem::isWeather), 1) << "day " << dayNumber;
        for (NewsItem* item : day.newsItems) {
            // Uses up the weather story just offered, so day 10 must still find one after nine
            // have been marked.
            if (item->isWeather()) item->used = true;
        }
    }
}

TEST_F(DayTest, RebelLeaderVariantFollowsTheGoalStatusOnDay8) {
    // Day 8 falls under the last goal, which wants loyalty down at -30 and 1000 readers. Falling
    // loyalty is therefore progress: 12 to 5 selects variant 1, while 0 to 5 selects variant 0.
    status.dayNumber = 8;
    const struct {
        const char* what;
        int preLoyalty, loyalty, preReaders, readers;
        std::size_t variant;
    } cases[] = {
        {"loyalty 5 after a paper that raised it", 0, 5, 400, 500, 0},
        {"loyalty 5 after a paper that lowered it", 12, 5, 400, 500, 1},
        {"-30 and 900 readers, rising", -30, -30, 800, 900, 1},
        {"-30 and 900 readers, falling", -30, -30, 950, 900, 0},
        {"-30 and 1000 readers", -25, -30, 900, 1000, 2},
    };
    const Day day(8);
    const auto rebel = std::find_if(day.newsItems.begin(), day.newsItems.end(),
                                    [](const NewsItem* item) { return item->isRebelLeader(); });
    ASSERT_NE(rebel, day.newsItems.end());
    // The raw blurbText holds all three variants, and getBlurbText() picks one when called. That
    // is why one Day serves every case while the readership changes underneath it.
    const std::vector<std::string> parts = NewsItem::getVariants((*rebel)->blurbText);
    ASSERT_EQ(parts.size(), 3u);
    for (const auto& c : cases) {
        // The constructor sets the values before the paper; overwriting the current ones
        // afterwards leaves a difference that reads as rising or falling.
        status.readership = Readership(c.preLoyalty, c.preReaders);
        status.readership.curLoyalty = c.loyalty;
        status.readership.curReaderCount = c.readers;
        EXPECT_EQ((*rebel)->getBlurbText(), parts[c.variant]) << c.what;
    }
}

TEST_F(DayTest, ShufflesTheSharedCatalogueInPlace) {
    // This has to be a copy. A reference would follow the shuffle and compare the catalogue with
    // itself.
    const std::vector<NewsItem*> before = NewsItem::allNewsItems();
    const Day day(2);
    const std::vector<NewsItem*>& after = NewsItem::allNewsItems();
    EXPECT_NE(after, before);
    // The multisets ignore order but count repeats, so a shuffle that lost or doubled a story
    // would fail here.
    EXPECT_EQ(std::multiset<NewsItem*>(after.begin(), after.end()),
              std::multiset<NewsItem*>(before.begin(), before.end()));
}

TEST_F(DayTest, FreelundReplacesEveryPlaceholder) {
    status.stateInControl = false;
    for (int dayNumber = 1; dayNumber <= 10; ++dayNumber) {
        const Day day(dayNumber);
        for (const NewsItem* item : day.newsItems) {
            for (const std::string& text : {item->getBlurbText(), item->getArticleText()}) {
                EXPECT_EQ(text.find("[GOV]"), std::string::npos) << text;
                // Catches a story that spells out the old name instead of using the placeholder,
                // which the search for the marker would miss.
                EXPECT_EQ(text.find("Varkovia"), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
}  // namespace times
