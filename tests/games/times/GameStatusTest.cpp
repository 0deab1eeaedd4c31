/*
 * Checks the object that holds a game's day, readership and regime, and that is reachable through
 * a static instance pointer while it lives. Government names follow that object and fall back to
 * the old regime without one. Each test keeps its GameStatus in a local scope, because the last
 * test needs the pointer to be null again.
 */
#include <gtest/gtest.h>

#include "times/GameStatus.h"
#include "times/NewsItem.h"
#include "times/PaperSummary.h"

namespace times {
namespace {

TEST(GameStatus, ConstructionStartsTheFirstGameAndBecomesTheInstance) {
    {
        GameStatus status;
        EXPECT_EQ(GameStatus::instance, &status);
        EXPECT_EQ(status.dayNumber, 1);
        EXPECT_EQ(status.readership.curLoyalty, 0);
        EXPECT_EQ(status.readership.curReaderCount, 200);
        EXPECT_TRUE(status.stateInControl);
        EXPECT_FALSE(status.haveWonAtLeastOnce);
    }
    // The inner scope has ended, so destruction must have cleared the pointer; otherwise it would
    // dangle.
    EXPECT_EQ(GameStatus::instance, nullptr);
}

TEST(GameStatus, ResetAfterAVictoryKeepsTheRegimeAndTheWin) {
    GameStatus status;
    status.readership.applyPaperSummary(PaperSummary());
    status.dayNumber = 11;
    status.stateInControl = false;
    status.haveWonAtLeastOnce = true;
    // Dirties the whole shared catalogue, so the loop at the end shows that reset() reaches every
    // story.
    for (NewsItem* item : NewsItem::allNewsItems()) item->used = true;

    status.reset();

    EXPECT_FALSE(status.stateInControl);
    EXPECT_TRUE(status.haveWonAtLeastOnce);
    EXPECT_EQ(status.dayNumber, 1);
    EXPECT_EQ(status.readership.curLoyalty, 0);
    EXPECT_EQ(status.readership.curReaderCount, 200);
    EXPECT_EQ(status.readership.getReaderCountDelta(), 0);
    EXPECT_EQ(status.readership.comments, "");
    for (const NewsItem* item : NewsItem::allNewsItems()) EXPECT_FALSE(item->used) << item->blurbText;
}

TEST(GameStatus, ExpandsEveryPlaceholderWithTheCurrentGovernment) {
    const struct {
        const char* text;
        const char* varkovia;
        const char* freelund;
    } cases[] = {
        {"Long Live [GOV]!", "Long Live Varkovia!", "Long Live Freelund!"},
        {"[GOV][GOV]", "VarkoviaVarkovia", "FreelundFreelund"},
        {"[GOV] and [GOV].", "Varkovia and Varkovia.", "Freelund and Freelund."},
        {"no marker", "no marker", "no marker"},
        {"[GOV", "[GOV", "[GOV"},
        {"[gov] [ GOV]", "[gov] [ GOV]", "[gov] [ GOV]"},
        {"", "", ""},
    };
    GameStatus status;
    // Only the exact marker is replaced: a missing bracket, lower case or an inner space leaves
    // the text as it is.
    for (const auto& c : cases) {
        status.stateInControl = true;
        EXPECT_EQ(GameStatus::getGovName(), "Varkovia");
        EXPECT_EQ(GameStatus::expandGovNames(c.text), c.varkovia);
        status.stateInControl = false;
        EXPECT_EQ(GameStatus::getGovName(), "Freelund");
        EXPECT_EQ(GameStatus::expandGovNames(c.text), c.freelund);
    }
}

TEST(GameStatus, NamesTheOldRegimeBeforeAnyInstanceExists) {
    ASSERT_EQ(GameStatus::instance, nullptr);
    EXPECT_EQ(GameStatus::expandGovNames("[GOV]"), "Varkovia");
}

}  // namespace
}  // namespace times
