/*
 * Checks the fixed catalogue of 71 stories as data: how many there are of each kind, whether their
 * texts fit, and which effect and days each position has. The fixture holds its own list from
 * createStories, while the last test looks at the shared list of pointers. Kinds and variants are
 * read from markers inside the blurb, such as "Weather:", "***", "|" and "[GOV]", so a change in
 * wording can change how a story behaves. Adding, removing or moving a story means updating the
 * totals and the position tables together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "times/GameStatus.h"
#include "times/NewsCatalogue.h"
#include "times/NewsItem.h"

namespace times {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class NewsCatalogueTest : public testing::Test {
protected:
    // Built anew for each test, because the framework creates a fresh fixture object every time.
    const std::vector<NewsItem> stories = NewsCatalogue::createStories();
};

TEST_F(NewsCatalogueTest, CountsOfEffectsFlagsAndMarkers) {
    ASSERT_EQ(stories.size(), 71u);
    int up = 0, down = 0, none = 0, interesting = 0, headlines = 0, govBlurbs = 0, govBoth = 0, govHeadlineOnly = 0,
        weather = 0, rebel = 0, dayBound = 0, variantBlurbs = 0, exclaimed = 0;
    for (const NewsItem& item : stories) {
        // Each comparison adds 1 when it holds and 0 otherwise.
        up += item.loyaltyEffect == NewsItem::kLoyaltyUp;
        down += item.loyaltyEffect == NewsItem::kLoyaltyDown;
        none += item.loyaltyEffect == NewsItem::kLoyaltyNone;
        interesting += item.interesting;
        headlines += item.hasArticleText();
        weather += item.isWeather();
        rebel += item.isRebelLeader();
        dayBound += item.isDayBound();
        variantBlurbs += contains(item.blurbText, "|");
        const bool govBlurb = contains(item.blurbText, "[GOV]");
        // The headline is optional, so it is tested before it is dereferenced; the rebel leader's
        // messages have none.
        const bool govHeadline = item.articleText && contains(*item.articleText, "[GOV]");
        govBlurbs += govBlurb;
        govBoth += govBlurb && govHeadline;
        govHeadlineOnly += govHeadline && !govBlurb;
        exclaimed += item.articleText && item.articleText->ends_with("!");
    }
    // The three effects must add up to the catalogue: 27 + 25 + 19 = 71.
    EXPECT_EQ(up, 27);
    EXPECT_EQ(down, 25);
    EXPECT_EQ(none, 19);
    EXPECT_EQ(interesting, 61);
    // The 64 headlines and the 7 rebel leader messages make up the 71 stories.
    EXPECT_EQ(headlines, 64);
    EXPECT_EQ(govBlurbs, 20);
    EXPECT_EQ(govBoth, 5);
    // A headline may name the government only if its blurb does so too.
    EXPECT_EQ(govHeadlineOnly, 0);
    EXPECT_EQ(weather, 10);
    EXPECT_EQ(rebel, 7);
    EXPECT_EQ(dayBound, 15);
    EXPECT_EQ(variantBlurbs, 3);
    EXPECT_GT(exclaimed, headlines / 2);
}

TEST_F(NewsCatalogueTest, TextsFitWithEitherGovernmentName) {
    // expandGovNames is static and takes just the text, yet it follows the flag set on this
    // object, so the status has to exist before the first call.
    GameStatus status;
    for (const bool stateInControl : {true, false}) {
        status.stateInControl = stateInControl;
        // The name that must not appear in this pass. A government name written out instead of
        // "[GOV]" fails in one of the two passes.
        const std::string other = stateInControl ? "Freelund" : "Varkovia";
        for (const NewsItem& item : stories) {
            // Variants are measured one by one, since a blurb shows only one of them at a time.
            for (const std::string& variant : NewsItem::getVariants(item.blurbText)) {
                const std::string text = GameStatus::expandGovNames(variant);
                // The limit applies after expansion. Both names have 8 letters against the 5
                // characters of "[GOV]", so each marker adds 3: a text with one marker may be
                // written with at most 100 characters.
                EXPECT_LE(text.size(), 103u) << text;
                EXPECT_FALSE(text.empty()) << item.blurbText;
                EXPECT_FALSE(contains(text, "[GOV]") || contains(text, other)) << text;
                EXPECT_FALSE(contains(text, "\n")) << text;
            }
            if (!item.articleText) continue;
            const std::string headline = GameStatus::expandGovNames(*item.articleText);
            EXPECT_GE(headline.size(), 14u) << headline;
            EXPECT_LE(headline.size(), 35u) << headline;
            // The markers belong in blurbs; in a headline they would be printed as they stand.
            EXPECT_FALSE(contains(headline, "|") || contains(headline, "***") || contains(headline, "Weather:"))
                << headline;
        }
    }
}

// Catalogue order by story group: positions counted from 1.
TEST_F(NewsCatalogueTest, GroupsComeInCatalogueOrder) {
    constexpr int U = NewsItem::kLoyaltyUp, D = NewsItem::kLoyaltyDown, N = NewsItem::kLoyaltyNone;
    // Positions 2 to 8 are left out because they hold the rebel leader's messages, which the next
    // test covers. For the days, 0, 0 means a story not bound to a day, an end of -1 means the
    // start day only, and 100 lies beyond the last day, so the story stays available from its
    // start on.
    const struct {
        int first, last;
        int start, end;
        int effect;
        bool interesting;
        bool weather;
    } groups[] = {
        {1, 1, 1, 3, U, true, false},        // opening story
        {9, 9, 7, 100, U, true, false},      // rebellion, one per day from 7 to 10
        {10, 10, 8, 100, D, true, false},
        {11, 11, 9, 100, U, true, false},
        {12, 12, 10, 100, D, true, false},
        {13, 21, 0, 0, U, true, false},      // military
        {22, 31, 0, 0, D, true, false},
        {32, 36, 0, 0, U, false, false},     // politics
        {37, 41, 0, 0, D, false, false},
        {42, 51, 0, 0, N, true, true},       // weather
        {52, 56, 0, 0, U, true, false},      // sports
        {57, 57, 0, 0, N, true, false},
        {58, 61, 0, 0, D, true, false},
        {62, 64, 0, 0, U, true, false},      // entertainment
        {65, 65, 2, -1, U, true, false},
        {66, 66, 3, -1, U, true, false},
        {67, 67, 0, 0, N, true, false},
        {68, 70, 0, 0, D, true, false},
        {71, 71, 6, -1, D, true, false},
    };
    for (const auto& g : groups) {
        for (int position = g.first; position <= g.last; ++position) {
            const NewsItem& item = stories[position - 1];
            EXPECT_EQ(item.dayRangeStart, g.start) << "position " << position;
            EXPECT_EQ(item.dayRangeEnd, g.end) << "position " << position;
            EXPECT_EQ(item.loyaltyEffect, g.effect) << "position " << position;
            EXPECT_EQ(item.interesting, g.interesting) << "position " << position;
            EXPECT_EQ(item.isWeather(), g.weather) << "position " << position;
            EXPECT_FALSE(item.isRebelLeader()) << "position " << position;
            EXPECT_TRUE(item.hasArticleText()) << "position " << position;
            if (g.weather) {
                EXPECT_TRUE(item.blurbText.starts_with("Weather:")) << item.blurbText;
            }
        }
    }
}

TEST_F(NewsCatalogueTest, RebelLeaderMessagesByDay) {
    // Day 5 has no message. Entry k belongs to position k + 2, which is index 1 + k.
    const int days[] = {3, 4, 6, 7, 8, 9, 10};
    for (int k = 0; k < 7; ++k) {
        const NewsItem& item = stories[1 + k];
        const int day = days[k];
        EXPECT_TRUE(item.isRebelLeader()) << "position " << k + 2;
        EXPECT_EQ(item.dayRangeStart, day);
        EXPECT_EQ(item.dayRangeEnd, -1);
        EXPECT_EQ(item.loyaltyEffect, NewsItem::kLoyaltyNone);
        EXPECT_TRUE(item.interesting);
        EXPECT_FALSE(item.hasArticleText());

        const std::vector<std::string> parts = NewsItem::getVariants(item.blurbText);
        // From day 8 on there is one variant for each state of the goal. This has to be an ASSERT
        // because parts[1] and parts[2] are read below.
        ASSERT_EQ(parts.size(), day >= 8 ? 3u : 1u) << "day " << day;
        for (const std::string& part : parts) {
            EXPECT_TRUE(part.starts_with("*** ")) << part;
            EXPECT_TRUE(part.ends_with(" ***")) << part;
        }
        if (day == 3) {
            // Cuts off "*** " and " ***", four characters at each end, to leave the message
            // itself.
            const std::string inner = parts[0].substr(4, parts[0].size() - 8);
            EXPECT_FALSE(inner.empty());
            EXPECT_EQ(inner.find_first_not_of("#."), std::string::npos) << inner;
        }
        if (day == 7) {
            // The count includes the current day: days 7, 8, 9 and 10 make four, and day 8
            // accordingly says three.
            EXPECT_TRUE(contains(parts[0], "4 days")) << parts[0];
        }
        if (day >= 8) {
            // The second variant spells out the goal and the time left.
            const char* timeLeft = day == 8 ? "3 days" : day == 9 ? "2 days" : "end of today";
            EXPECT_TRUE(contains(parts[1], "-30") && contains(parts[1], "1000")) << parts[1];
            EXPECT_TRUE(contains(parts[1], timeLeft)) << parts[1];
        }
        if (day == 10) {
            EXPECT_TRUE(contains(parts[2], "sundown")) << parts[2];
        }
    }
}

TEST(NewsItemCatalogue, SharedCatalogueHoldsEveryStoryOnce) {
    const std::vector<NewsItem*>& all = NewsItem::allNewsItems();
    EXPECT_EQ(all.size(), 71u);
    // A set drops repeated pointers, so 71 entries here mean that no story is listed twice.
    EXPECT_EQ(std::set<NewsItem*>(all.begin(), all.end()).size(), 71u);
}

}  // namespace
}  // namespace times
