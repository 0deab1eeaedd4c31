/*
 * Feeds stories and article sizes straight into PaperSummary, without a page or stage, and checks
 * the running totals. A call with an article size adds one article, its loyalty effect weighted 1,
 * 3 or 6 by size, and 2, 4 or 9 cells out of 19. Totals build up from call to call, so each case
 * starts with a fresh summary.
 */
#include <gtest/gtest.h>

#include "times/NewsItem.h"
#include "times/PaperSummary.h"

namespace times {
namespace {

TEST(PaperSummary, WeighsEachSizeAndCountsItsCells) {
    // The size gives the weight and the effect its sign: a big loyalty-down story totals -6. A
    // neutral story totals 0 but still counts as an article and covers its cells.
    const struct {
        int size;
        int effect;
        bool interesting;
        int total;
        double coverage;
    } cases[] = {
        {PaperSummary::kArticleSizeS, NewsItem::kLoyaltyUp, true, 1, 2.0 / 19},
        {PaperSummary::kArticleSizeM, NewsItem::kLoyaltyUp, false, 3, 4.0 / 19},
        {PaperSummary::kArticleSizeB, NewsItem::kLoyaltyUp, true, 6, 9.0 / 19},
        {PaperSummary::kArticleSizeB, NewsItem::kLoyaltyDown, true, -6, 9.0 / 19},
        {PaperSummary::kArticleSizeM, NewsItem::kLoyaltyNone, true, 0, 4.0 / 19},
    };
    for (const auto& c : cases) {
        PaperSummary summary;
        summary.applyNewsItem(NewsItem(0, 0, c.effect, c.interesting, "blurb", "Headline"), c.size);
        EXPECT_EQ(summary.numArticles, 1) << "size " << c.size;
        EXPECT_EQ(summary.numInterestingArticles, c.interesting ? 1 : 0) << "size " << c.size;
        EXPECT_EQ(summary.totalLoyaltyEffect, c.total) << "size " << c.size;
        EXPECT_DOUBLE_EQ(summary.articleCoveragePercentage, c.coverage) << "size " << c.size;
    }
}

TEST(PaperSummary, FullPageOfOneBigOneMediumThreeSmallCoversOne) {
    PaperSummary summary;
    const NewsItem up(0, 0, NewsItem::kLoyaltyUp, true, "blurb", "Headline");
    const NewsItem dull(0, 0, NewsItem::kLoyaltyDown, false, "blurb", "Headline");
    summary.applyNewsItem(up, PaperSummary::kArticleSizeB);
    summary.applyNewsItem(up, PaperSummary::kArticleSizeM);
    summary.applyNewsItem(dull, PaperSummary::kArticleSizeS);
    summary.applyNewsItem(dull, PaperSummary::kArticleSizeS);
    summary.applyNewsItem(up, PaperSummary::kArticleSizeS);
    EXPECT_EQ(summary.numArticles, 5);
    EXPECT_EQ(summary.numInterestingArticles, 3);
    EXPECT_EQ(summary.totalLoyaltyEffect, 6 + 3 - 1 - 1 + 1);
    // 9 + 4 + 3 x 2 makes all 19 cells; the tolerance allows for rounding in a sum of nineteenths.
    EXPECT_NEAR(summary.articleCoveragePercentage, 1.0, 1e-12);
}

TEST(PaperSummary, IgnoresASizeThatIsNotAnArticle) {
    PaperSummary summary;
    const NewsItem up(0, 0, NewsItem::kLoyaltyUp, true, "blurb", "Headline");
    // -1 is also what Paper::getArticleSizeWithNewsItem gives for a story that is not on the page.
    summary.applyNewsItem(up, -1);
    summary.applyNewsItem(up, 3);
    EXPECT_EQ(summary.numArticles, 0);
    EXPECT_EQ(summary.numInterestingArticles, 0);
    EXPECT_EQ(summary.totalLoyaltyEffect, 0);
    EXPECT_EQ(summary.articleCoveragePercentage, 0.0);
}

}  // namespace
}  // namespace times
