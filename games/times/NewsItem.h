#pragma once
#include <optional>
#include <string>
#include <vector>

namespace times {

// One story of the catalogue: a feed line (blurb), usually a headline, and what printing it
// does to the public. Texts may hold the markers "[GOV]" (government name), "|" (three variants
// chosen by the goal status), "***" (a rebel-leader message) and "Weather:" (a weather story).
class NewsItem {
public:
    static constexpr int kLoyaltyUp = 1;
    static constexpr int kLoyaltyDown = -1;
    static constexpr int kLoyaltyNone = 0;
    static constexpr bool kInteresting = true;
    static constexpr bool kUninteresting = false;

    // Day range: 0..0 any day; start..-1 only on the start day; start..100 from the start day on.
    NewsItem(int dayRangeStart, int dayRangeEnd, int loyaltyEffect, bool interesting, std::string blurbText,
             std::optional<std::string> articleText = std::nullopt);

    // The whole catalogue of 71 stories, built on first use. Its order is shuffled in place by
    // every Day; the stories themselves never move in memory, so pointers to them stay valid.
    static std::vector<NewsItem*>& allNewsItems();
    // Makes every story available again (a new game).
    static void resetAllNewsItems();

    bool isWeather() const;
    bool isRebelLeader() const;
    bool hasArticleText() const;
    // True when the story is bound to days rather than coming on any day.
    bool isDayBound() const;
    // True for a day-bound story whose range includes the day.
    bool isEligibleOnDay(int dayNumber) const;

    std::string getBlurbText() const;
    // The processed headline, or the empty text for a story without one.
    std::string getArticleText() const;
    // The text split at every "|", empty parts kept ("a||b" gives "a", "", "b").
    static std::vector<std::string> getVariants(const std::string& text);
    // Picks the "|" variant for the current goal status, then expands "[GOV]".
    static std::string getProcessedText(const std::string& text);

    int dayRangeStart;
    int dayRangeEnd;
    std::string blurbText;
    std::optional<std::string> articleText;
    int loyaltyEffect;
    bool interesting;
    double appearTime = 0.0;
    bool used = false;
};

}  // namespace times
