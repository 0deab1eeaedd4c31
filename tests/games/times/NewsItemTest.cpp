/*
 * Checks single stories: on which days they may appear, how markers in the blurb decide their
 * kind, and how a blurb with several variants becomes the one text shown. The choice of variant
 * runs through the current game status: day, loyalty and readers give the goal status, that picks
 * a part between the bars, and "[GOV]" is then replaced. The tests therefore set up a GameStatus
 * before they ask for processed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "times/GameStatus.h"
#include "times/Goal.h"
#include "times/NewsItem.h"

namespace times {
namespace {

TEST(NewsItem, DayRangesDecideEligibility) {
    const struct {
        int start;
        int end;
        int day;
        bool dayBound;
        bool eligible;
    } cases[] = {
        {0, 0, 5, false, false},   // any day: not day-bound
        {3, -1, 3, true, true},    // only on its day
        {3, -1, 4, true, false},
        {3, -1, 2, true, false},
        {1, 3, 1, true, true},     // a range
        {1, 3, 3, true, true},
        {1, 3, 4, true, false},
        {7, 100, 6, true, false},  // from a day on
        {7, 100, 7, true, true},
        {7, 100, 10, true, true},
    };
    for (const auto& c : cases) {
        const NewsItem item(c.start, c.end, NewsItem::kLoyaltyNone, true, "blurb", "Headline");
        EXPECT_EQ(item.isDayBound(), c.dayBound) << c.start << ".." << c.end;
        // A story with 0, 0 is not eligible even on day 5: this call answers only for day-bound
        // stories, so callers need isDayBound to tell the two apart.
        EXPECT_EQ(item.isEligibleOnDay(c.day), c.eligible) << c.start << ".." << c.end << " on day " << c.day;
    }
}

TEST(NewsItem, MarkersMakeWeatherAndRebelLeaderStories) {
    // The kind is not a constructor argument; it follows from the marker in the blurb.
    const NewsItem weather(0, 0, 0, true, "Weather: Rain again.", "Rain Again!");
    const NewsItem rebel(4, -1, 0, true, "*** Hello, editor. ***");
    const NewsItem plain(0, 0, 1, true, "Tanks parade.", "Tanks!");
    EXPECT_TRUE(weather.isWeather());
    EXPECT_FALSE(weather.isRebelLeader());
    EXPECT_TRUE(rebel.isRebelLeader());
    EXPECT_FALSE(rebel.isWeather());
    EXPECT_FALSE(plain.isWeather());
    EXPECT_FALSE(plain.isRebelLeader());
    EXPECT_TRUE(plain.hasArticleText());
    EXPECT_FALSE(rebel.hasArticleText());
    // Without a headline the getter returns an empty string, the same as for a headline that is
    // empty, so only hasArticleText tells that none was given.
    EXPECT_EQ(rebel.getArticleText(), "");
    EXPECT_EQ(NewsItem(0, 0, 0, true, "blurb", "").getArticleText(), "");
}

// Parts are never dropped, since their position carries the meaning: n bars always give n + 1
// parts, and an empty text gives one empty part.
TEST(NewsItem, VariantsKeepEmptyParts) {
    const struct {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"one", {"one"}},
        {"", {""}},
        {"a|b|c", {"a", "b", "c"}},
        {"a||c", {"a", "", "c"}},
        {"|x|", {"", "x", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(NewsItem::getVariants(c.text), c.parts) << c.text;
}

TEST(NewsItem, GoalStatusPicksTheVariant) {
    GameStatus status;
    status.dayNumber = 9;
    const struct {
        const char* what;
        int preLoyalty;
        int loyalty;
        int preReaders;
        int readers;
        const char* expected;
    } cases[] = {
        {"not working", 0, 5, 200, 200, "plea in Varkovia"},
        {"working towards", 10, 5, 200, 200, "soon"},
        {"met", -30, -30, 1000, 1000, "thanks"},
    };
    // Built once, before the status is filled in, because variant and government name are chosen
    // at each call of getBlurbText.
    const NewsItem item(9, -1, 0, true, "plea in [GOV]|soon|thanks");
    for (const auto& c : cases) {
        // The constructor sets old and current values alike, so the current ones are overwritten
        // afterwards to create a change.
        status.readership = Readership(c.preLoyalty, c.preReaders);
        status.readership.curLoyalty = c.loyalty;
        status.readership.curReaderCount = c.readers;
        EXPECT_EQ(item.getBlurbText(), c.expected) << c.what;
    }
}

TEST(NewsItem, ProcessingKeepsEmptyVariantsAndExpandsTheGovernment) {
    GameStatus status;
    status.dayNumber = 8;
    status.stateInControl = false;
    status.readership = Readership(10, 200);
    status.readership.curLoyalty = 5;  // falling: the second variant
    ASSERT_EQ(Goal::getCurGoalStatus(), Goal::kStatusWorkingTowards);
    // An empty variant that is chosen stays empty and does not fall back to a neighbour.
    EXPECT_EQ(NewsItem::getProcessedText("a||c"), "");
    EXPECT_EQ(NewsItem::getProcessedText("|[GOV] b|"), "Freelund b");
    // A text without bars is used whole, even though the goal status asks for the second variant.
    EXPECT_EQ(NewsItem::getProcessedText("[GOV] stands"), "Freelund stands");

    // No goal after day 10: the first variant rather than nothing.
    status.dayNumber = 11;
    EXPECT_EQ(NewsItem::getProcessedText("one|two|three"), "one");
}

}  // namespace
}  // namespace times
