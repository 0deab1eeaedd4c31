/*
 * Adds up what the articles on a page amount to, turning each article's size into a loyalty weight
 * and a share of the page.
 */
#include "times/PaperSummary.h"

#include "times/NewsItem.h"

namespace times {
namespace {

struct SizeRule {
    int weight;
    int cells;
};

// Indexed by article size.
constexpr SizeRule kSizeRules[] = {{1, 2}, {3, 4}, {6, 9}};
constexpr double kFullPageCells = 19.0;

}  // namespace

void PaperSummary::applyNewsItem(const NewsItem& item, int articleSize) {
    // This check also keeps the size a valid index into the table below.
    if (articleSize < kArticleSizeS || articleSize > kArticleSizeB) return;
    const SizeRule& rule = kSizeRules[articleSize];
    numArticles += 1;
    if (item.interesting) numInterestingArticles += 1;
    totalLoyaltyEffect += item.loyaltyEffect * rule.weight;
    articleCoveragePercentage += rule.cells / kFullPageCells;
}

}  // namespace times
