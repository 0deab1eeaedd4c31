#pragma once
#include <string>

namespace times {

class PaperSummary;

// The public's state: how many people read the paper and how loyal they are to the government.
class Readership {
public:
    explicit Readership(int loyalty = 0, int readerCount = 200);

    // Applies one printed paper: new loyalty (clamped to -30..30), new reader count and the
    // comment lines explaining both. Called once per work day.
    void applyPaperSummary(const PaperSummary& summary);

    // 1 + 0.1 x floor((readers - 200) / 100), in double precision and in that order.
    static double getReadershipBonus(int readerCount);

    int getLoyaltyDelta() const { return curLoyalty - preLoyalty; }
    int getReaderCountDelta() const { return curReaderCount - preReaderCount; }

    int curLoyalty;
    int preLoyalty;
    int curReaderCount;
    int preReaderCount;
    // Lines of the last applied paper, each ending with "\n"; empty before the first.
    std::string comments;

private:
    void scaleReaders(double factor, const char* line);
};

}  // namespace times
