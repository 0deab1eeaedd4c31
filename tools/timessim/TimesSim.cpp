// times_sim: ten days of The Varkovia Times played by a scripted editor, printed as text.
// The editor serves the state for the first five days and the rebels from day 6 on.
// Usage: times_sim [seed]

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/ToolCommandLine.h"
#include "runtime/Random.h"
#include "times/Day.h"
#include "times/GameStatus.h"
#include "times/Goal.h"
#include "times/NewsItem.h"
#include "times/PaperSummary.h"

using times::GameStatus;
using times::Goal;
using times::NewsItem;
using times::PaperSummary;

namespace {

// Plays the game day by day without a window: judge the goal that fell due yesterday, list the
// day's stories, fill a page, apply it to the readership and move on to the next day. A page is a
// list of placements, each pairing a story with its size; it is chosen once, then printed, summed
// up and used to mark its stories. The helpers for readership and verdict reach the running game
// through GameStatus::instance, not through arguments. The verdict is what ends the loop.
struct Placement {
    NewsItem* item;
    int size;
};

// The size indexes the table directly, so it must be 0, 1 or 2.
const char* sizeName(int size) {
    static const char* const names[] = {"small", "medium", "big"};
    return names[size];
}

char effectMark(const NewsItem& item) {
    if (item.loyaltyEffect > 0) return '+';
    if (item.loyaltyEffect < 0) return '-';
    return '0';
}

// A page that fills the 4x5 grid: one big article, one medium and three small ones, best stories
// first. The first three (15 cells, enough to keep the readers) are taken whatever they say;
// the two last small places only go to stories that do not work against the editor.
std::vector<Placement> choosePage(const std::vector<NewsItem*>& offered, int wantedEffect) {
    // Only stories with article text can go on the page. The pointers are gathered in a new list,
    // so sorting leaves the offered order alone.
    std::vector<NewsItem*> candidates;
    for (NewsItem* item : offered) {
        if (item->hasArticleText()) candidates.push_back(item);
    }
    // Effect outweighs interest. With a wanted effect of 1, a story of effect 1 scores 4, a
    // neutral one 2 and one of effect -1 scores 0; being interesting adds 1, which never lifts a
    // story past the next effect.
    auto score = [wantedEffect](const NewsItem* item) {
        return 2 * (item->loyaltyEffect * wantedEffect + 1) + (item->interesting ? 1 : 0);
    };
    // Stable, so stories with equal scores keep the order in which they were offered and a seed
    // gives the same page again.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const NewsItem* a, const NewsItem* b) { return score(a) > score(b); });
    static const int sizes[] = {PaperSummary::kArticleSizeB, PaperSummary::kArticleSizeM, PaperSummary::kArticleSizeS,
                                PaperSummary::kArticleSizeS, PaperSummary::kArticleSizeS};
    std::vector<Placement> page;
    for (NewsItem* item : candidates) {
        if (page.size() == std::size(sizes)) break;
        // Stopping is enough here, because opposing stories sort last and whatever follows opposes
        // too. The page may then end with three or four stories.
        if (page.size() >= 3 && item->loyaltyEffect == -wantedEffect) break;
        // The size is read before the story is added, so the third story, with two already placed,
        // takes sizes[2], a small one.
        page.push_back({item, sizes[page.size()]});
    }
    return page;
}

const char* statusName(int status) {
    static const char* const names[] = {"none", "not working", "working towards", "met"};
    return status >= 0 && status <= 3 ? names[status] : "?";
}

void printOffered(const times::Day& day) {
    // Sorts a copy: choosePage breaks ties by the order in day.newsItems, which must not change
    // for printing.
    std::vector<NewsItem*> byTime = day.newsItems;
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const NewsItem* a, const NewsItem* b) { return a->appearTime < b->appearTime; });
    std::printf("  Stories in the feed (arrival in game seconds; effect, * = interesting):\n");
    for (const NewsItem* item : byTime) {
        std::printf("   %5.1f s  %c%c  %s\n", item->appearTime, effectMark(*item), item->interesting ? '*' : ' ',
                    item->getBlurbText().c_str());
    }
}

void printPage(const std::vector<Placement>& page) {
    std::printf("  Front page:\n");
    if (page.empty()) std::printf("    (blank)\n");
    for (const Placement& placed : page) {
        std::printf("    %-6s  %c  %s\n", sizeName(placed.size), effectMark(*placed.item),
                    placed.item->getArticleText().c_str());
    }
}

void printReadership() {
    const times::Readership& r = GameStatus::instance->readership;
    std::printf("  Loyalty %d (%+d), readers %d (%+d)\n", r.curLoyalty, r.getLoyaltyDelta(), r.curReaderCount,
                r.getReaderCountDelta());
    std::string comments = r.comments;
    std::size_t from = 0;
    // Each comment ends with a newline; from marks the start of the next one. An empty text prints
    // nothing.
    for (std::size_t at = comments.find('\n'); at != std::string::npos; at = comments.find('\n', from)) {
        std::printf("    %s\n", comments.substr(from, at - from).c_str());
        from = at + 1;
    }
}

// The morning verdict on the goal whose target day was yesterday; false ends the game.
bool judgeMorning(int day) {
    const Goal* yesterday = Goal::getGoalForDay(day - 1);
    // The lookup may give no goal or one due on another day, and then there is no verdict and the
    // game goes on. On the morning of day 4, a goal due on day 5 is left for later.
    if (yesterday == nullptr || yesterday->targetDayNumber != day - 1) return true;
    const bool met = yesterday->isMet();
    std::printf("Morning of day %d: goal \"%s\" %s.\n", day, yesterday->id.c_str(), met ? "met" : "missed");
    if (day == 11 && met) {
        // Control changes sides before the name is fetched, so the line below names the new
        // government.
        GameStatus::instance->stateInControl = !GameStatus::instance->stateInControl;
        std::printf("The rebels have won. The next game is played in %s.\n", GameStatus::getGovName().c_str());
    } else if (day == 11 || !met) {
        std::printf("The editor is dismissed. Game over.\n");
    }
    // Day 11 ends the game whether the goal was met or missed; before that, only a missed goal
    // does.
    return met && day < 11;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Plays ten days of The Varkovia Times with a scripted editor and prints what happens.",
                              {{"seed", "The random seed (default: 1).", true}});
    line.process(app);
    const unsigned long long seed = line.number(line.argument(0, "1"), "the seed");
    // Must come before the game status and the first day are built, so that whatever they draw at
    // random follows the seed.
    rt::Random::seed(seed);
    GameStatus status;
    std::printf("The Varkovia Times: one simulated game (seed %llu)\n", seed);
    for (;;) {
        const int d = status.dayNumber;
        // Day 1 has no day before it to judge.
        if (d > 1 && !judgeMorning(d)) break;
        const Goal* goal = Goal::getGoalForDay(d);
        const int wanted = d <= 5 ? NewsItem::kLoyaltyUp : NewsItem::kLoyaltyDown;
        std::printf("\n=== Day %d (goal \"%s\": %s; the editor serves the %s) ===\n", d, goal->id.c_str(),
                    statusName(Goal::getCurGoalStatus()), wanted > 0 ? "state" : "rebels");
        const times::Day day(d);
        printOffered(day);
        const std::vector<Placement> page = choosePage(day.newsItems, wanted);
        printPage(page);
        PaperSummary summary;
        // The whole page is summed up first and reaches the readership in one step. A blank page
        // still applies its empty summary, so the day counts.
        for (const Placement& placed : page) summary.applyNewsItem(*placed.item, placed.size);
        status.readership.applyPaperSummary(summary);
        for (const Placement& placed : page) placed.item->used = true;
        printReadership();
        // The next pass judges day - 1, the day just played: after day 5 the number is 6, and the
        // goal due on day 5 is looked up.
        status.dayNumber += 1;
    }
    return 0;
}
