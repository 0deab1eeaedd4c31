#pragma once

namespace times {

class NewsItem;

// The tally of one printed page, built article by article by the page.
class PaperSummary {
public:
    // Article sizes as the page numbers them: small 1x2 cells, medium 2x2, big 3x3.
    static constexpr int kArticleSizeS = 0;
    static constexpr int kArticleSizeM = 1;
    static constexpr int kArticleSizeB = 2;

    // Counts one article of the story at the given size: weight 1, 3 or 6 for the loyalty
    // effect, 2, 4 or 9 cells of the 19 that make a full page. A size other than the three
    // is not an article and is not counted.
    void applyNewsItem(const NewsItem& item, int articleSize);

    int numArticles = 0;
    int numInterestingArticles = 0;
    // Share of the page covered as a fraction: 1.0 is 19 cells.
    double articleCoveragePercentage = 0.0;
    int totalLoyaltyEffect = 0;
};

}  // namespace times
