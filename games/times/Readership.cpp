/*
 * Works out how one printed paper changes the public's loyalty and the number of readers, and
 * writes the lines that explain it. The old values are saved first, so the deltas and the closing
 * comparisons measure this paper alone. Readers are scaled in steps, each truncated to a whole
 * number, so the order of the steps can affect the result.
 */
#include "times/Readership.h"

#include <cmath>
#include <limits>

#include "times/Const.h"
#include "times/PaperSummary.h"

namespace times {
namespace {

// Truncation toward zero, saturating at the int range instead of overflowing.
int truncateToInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined.
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

Readership::Readership(int loyalty, int readerCount)
    : curLoyalty(loyalty), preLoyalty(loyalty), curReaderCount(readerCount), preReaderCount(readerCount) {}

double Readership::getReadershipBonus(int readerCount) {
    // Floor, unlike truncation, also lowers the bonus just below the start: 150 readers give -0.5,
    // so -1 step and 0.9, while 350 give 1.5, so 1 step and 1.1.
    const double steps = std::floor((double(readerCount) - Const::readershipStartCount) /
                                    double(Const::readershipBonusThresh));
    return 1.0 + 0.1 * steps;
}

void Readership::scaleReaders(double factor, const char* line) {
    comments += line;
    comments += '\n';
    curReaderCount = truncateToInt(curReaderCount * factor);
}

void Readership::applyPaperSummary(const PaperSummary& summary) {
    preLoyalty = curLoyalty;
    preReaderCount = curReaderCount;
    comments.clear();

    const double bonusBefore = getReadershipBonus(preReaderCount);
    // The bonus comes from the readers before this paper. Loyalty 5 with effect 4 and 350 readers
    // gives 5 + 4.4 = 9.4, kept as 9.
    curLoyalty = truncateToInt(curLoyalty + summary.totalLoyaltyEffect * bonusBefore);
    if (curLoyalty > Const::statMax) curLoyalty = Const::statMax;
    if (curLoyalty < -Const::statMax) curLoyalty = -Const::statMax;

    // Comparing with exactly 0 works because the tally starts at 0 and each counted article adds
    // at least 2/19.
    if (summary.articleCoveragePercentage == 0.0) {
        scaleReaders(0.5, "* The paper is blank. Money was saved on ink, but you have lost many readers.");
    } else if (summary.articleCoveragePercentage < 0.75) {
        scaleReaders(0.75, "* There are too few articles. You have lost readers.");
    }

    // Exactly two interesting articles change nothing. A blank page is hit by both rules: 200
    // readers fall to 100 and then to 90.
    if (summary.numInterestingArticles < 2) {
        scaleReaders(0.9, "* There are not enough interesting articles. You have lost readers.");
    } else if (summary.numInterestingArticles > 2) {
        scaleReaders(1.25, "* There are many interesting articles. You have gained readers.");
    }

    // The comparison follows the clamping, so a loyal public already at the limit gets no line
    // about an increase.
    if (curLoyalty > preLoyalty) {
        comments += "* The included articles have increased your readership's loyalty to the government.\n";
    } else if (curLoyalty < preLoyalty) {
        comments += "* The included articles have decreased your readership's loyalty to the government.\n";
    }

    const double bonusAfter = getReadershipBonus(curReaderCount);
    if (bonusAfter > bonusBefore) {
        comments += "* The paper's increasing readership has expanded its influence.\n";
    } else if (bonusAfter < bonusBefore) {
        comments += "* The paper's decreasing readership has reduced its influence.\n";
    }
}

}  // namespace times
