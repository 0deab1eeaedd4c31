/*
 * Feeds invented pages through a summary into Readership and checks the loyalty, reader count and
 * exact comment text that result. A table of worked cases drives the main test: tally turns a list
 * of articles into a PaperSummary, applyPaperSummary consumes it, and the outcome is compared with
 * the state before printing. The remaining tests cover the starting values, the replacement of
 * comments from one paper to the next, and the bonus that scales loyalty changes by the size of
 * the readership.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "times/NewsItem.h"
#include "times/PaperSummary.h"
#include "times/Readership.h"

namespace times {
namespace {

// Each line carries its own newline, so expected comments are plain concatenations. The comparison
// is exact, which also fixes the order: page coverage, interest, loyalty, then influence.
const std::string kBlank = "* The paper is blank. Money was saved on ink, but you have lost many readers.\n";
const std::string kTooFew = "* There are too few articles. You have lost readers.\n";
const std::string kDull = "* There are not enough interesting articles. You have lost readers.\n";
const std::string kLively = "* There are many interesting articles. You have gained readers.\n";
const std::string kLoyaltyUp =
    "* The included articles have increased your readership's loyalty to the government.\n";
const std::string kLoyaltyDown =
    "* The included articles have decreased your readership's loyalty to the government.\n";
const std::string kInfluenceUp = "* The paper's increasing readership has expanded its influence.\n";
const std::string kInfluenceDown = "* The paper's decreasing readership has reduced its influence.\n";

constexpr int S = PaperSummary::kArticleSizeS;
constexpr int M = PaperSummary::kArticleSizeM;
constexpr int B = PaperSummary::kArticleSizeB;

// The sign of effect decides which way loyalty moves and the size decides how far: the expected
// values below count 6 for B, 3 for M and 1 for S before the bonus is applied.
struct Article {
    int size;
    int effect;
    bool interesting;
};

struct PaperCase {
    // Also becomes the suffix of the generated test name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    int loyalty;
    int readers;
    std::vector<Article> page;
    int expectedLoyalty;
    int expectedReaders;
    std::string expectedComments;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaperCase; a failure then shows the case name instead of a dump of the struct.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

// Only effect, interest and size vary between articles; the other NewsItem arguments are the same
// filler for each one.
PaperSummary tally(const std::vector<Article>& page) {
    PaperSummary summary;
    for (const Article& a : page) summary.applyNewsItem(NewsItem(0, 0, a.effect, a.interesting, "blurb", "Headline"), a.size);
    return summary;
}

class PaperApplication : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperApplication, GivesLoyaltyReadersAndComments) {
    const PaperCase& c = GetParam();
    Readership readership(c.loyalty, c.readers);
    readership.applyPaperSummary(tally(c.page));
    EXPECT_EQ(readership.curLoyalty, c.expectedLoyalty);
    EXPECT_EQ(readership.curReaderCount, c.expectedReaders);
    EXPECT_EQ(readership.comments, c.expectedComments);
    // Applying a paper must first store the old values as the pre values, because both deltas are
    // measured from them. With clamping the delta is the real change: -28 to -30 gives -2,
    // although the page was worth -12.
    EXPECT_EQ(readership.preLoyalty, c.loyalty);
    EXPECT_EQ(readership.preReaderCount, c.readers);
    EXPECT_EQ(readership.getLoyaltyDelta(), c.expectedLoyalty - c.loyalty);
    EXPECT_EQ(readership.getReaderCountDelta(), c.expectedReaders - c.readers);
}

const Article kBigUp{B, 1, true};
const Article kMediumUp{M, 1, true};
const Article kSmallUp{S, 1, true};
const Article kSmallDull{S, 0, false};
const Article kSmallDown{S, -1, true};

// The bonus comes from the reader count before printing: 390 readers give 1.1, while the resulting
// 487 would give 1.2 and a loyalty of 15 instead of 14. Readers are truncated after each factor;
// 150 x 0.75 x 0.9 in one go would end at 101, not 100. The influence lines appear only when the
// hundreds digit group changes, so 200 to 250 is silent and 200 to 150 is not. A clamped loyalty
// that does not move gets no loyalty line.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, PaperApplication,
    testing::Values(
        // 200 readers: x0.5 then x0.9, the bonus falls from 1.0 to 0.8.
        PaperCase{"EmptyPage", 0, 200, {}, 0, 90, kBlank + kDull + kInfluenceDown},
        PaperCase{"BigAndTwoMedium", 0, 200, {kBigUp, kMediumUp, kMediumUp}, 12, 250, kLively + kLoyaltyUp},
        // -1 + 0.9 = -0.1 truncates toward zero; 150 x 0.75 = 112, x 0.9 = 100.8 -> 100.
        PaperCase{"NegativeTenthTruncatesToZero", -1, 150, {kSmallUp}, 0, 100, kTooFew + kDull + kLoyaltyUp},
        // Bonus at 1650 readers is 2.4000000000000004: 13 - 12.000000000000002 = 0.99..98 -> 0.
        PaperCase{"BonusRoundingStaysBelowOne",
                  13,
                  1650,
                  {{B, -1, true}, {S, 1, true}, kSmallDull, kSmallDull, kSmallDull},
                  0,
                  1650,
                  kLoyaltyDown},
        PaperCase{"ClampAtTop", 30, 200, {kBigUp, kMediumUp, kMediumUp}, 30, 250, kLively},
        PaperCase{"ClampAtBottom", -28, 200, {{B, -1, true}, {M, -1, true}, {M, -1, true}}, -30, 250,
                  kLively + kLoyaltyDown},
        // 15 cells and exactly two interesting: no coverage and no interest line.
        PaperCase{"FifteenCellsTwoInteresting", 0, 200, {{B, 0, true}, {M, 0, true}, kSmallDull}, 0, 200, ""},
        // 14 cells.
        PaperCase{"FourteenCellsTooFew",
                  0,
                  200,
                  {kSmallDull, kSmallDull, kSmallDull, kSmallDull, kSmallDull, {S, 0, true}, {S, 0, true}},
                  0,
                  150,
                  kTooFew + kInfluenceDown},
        PaperCase{"ZeroReadersStayZero", 0, 0, {kBigUp, kMediumUp, kMediumUp}, 9, 0, kLively + kLoyaltyUp},
        PaperCase{"OneReaderTimesOneAndAQuarterStaysOne", 0, 1, {kBigUp, kMediumUp, kMediumUp}, 9, 1,
                  kLively + kLoyaltyUp},
        // 5 + 9 x 1.1 = 14.9 -> 14; 390 x 1.25 = 487.5 -> 487 crosses 400.
        PaperCase{"CrossingAHundredExpandsInfluence", 5, 390, {kBigUp, kMediumUp, kSmallUp, kSmallDown}, 14, 487,
                  kLively + kLoyaltyUp + kInfluenceUp}),
    [](const testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

TEST(Readership, StartsWithDefaultsAndNoChange) {
    const Readership fresh;
    EXPECT_EQ(fresh.curLoyalty, 0);
    EXPECT_EQ(fresh.curReaderCount, 200);
    EXPECT_EQ(fresh.getLoyaltyDelta(), 0);
    EXPECT_EQ(fresh.getReaderCountDelta(), 0);
    EXPECT_EQ(fresh.comments, "");

    const Readership given(-7, 640);
    EXPECT_EQ(given.preLoyalty, -7);
    EXPECT_EQ(given.preReaderCount, 640);
    EXPECT_EQ(given.getLoyaltyDelta(), 0);
}

// The first, blank paper leaves several comment lines and 90 readers. The second changes nothing
// and earns no line, so an empty string proves that old comments are dropped, and a pre count of
// 90 proves that the baseline moves on with each paper.
TEST(Readership, CommentsDescribeOnlyTheLastPaper) {
    Readership readership;
    readership.applyPaperSummary(PaperSummary());
    readership.applyPaperSummary(tally({{B, 0, true}, {M, 0, true}, kSmallDull}));
    EXPECT_EQ(readership.comments, "");
    EXPECT_EQ(readership.preReaderCount, 90);
}

// The bonus is 0.8 plus a tenth for each full hundred, so it moves in steps: 100, 150 and 199
// readers all give 0.9, and 200 gives 1.0.
TEST(Readership, BonusGrowsByATenthPerHundredReaders) {
    const struct {
        int readers;
        double bonus;
    } cases[] = {{0, 0.8}, {99, 0.8}, {100, 0.9}, {150, 0.9}, {199, 0.9}, {200, 1.0},
                 {299, 1.0}, {300, 1.1}, {1000, 1.8}, {2500, 3.3}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Readership::getReadershipBonus(c.readers), c.bonus) << c.readers << " readers";
    }
    // The exact double matters: loyalty is truncated after multiplying by it.
    EXPECT_EQ(Readership::getReadershipBonus(1650), 2.4000000000000004);
}

}  // namespace
}  // namespace times
