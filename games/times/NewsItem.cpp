/*
 * Holds the shared story catalogue, decides on which days a story may come, and turns raw story
 * text into what the player reads. The catalogue is built once and handed out by reference, so a
 * new order or a used flag persists between callers. Both text getters go through
 * getProcessedText, which asks for the goal status at each call, so one story can read differently
 * once that status changes.
 */
#include "times/NewsItem.h"

#include <utility>

#include "times/GameStatus.h"
#include "times/Goal.h"
#include "times/NewsCatalogue.h"

namespace times {
namespace {

constexpr char kVariantSeparator = '|';

}  // namespace

NewsItem::NewsItem(int dayRangeStart, int dayRangeEnd, int loyaltyEffect, bool interesting, std::string blurbText,
                   std::optional<std::string> articleText)
    : dayRangeStart(dayRangeStart),
      dayRangeEnd(dayRangeEnd),
      blurbText(std::move(blurbText)),
      articleText(std::move(articleText)),
      loyaltyEffect(loyaltyEffect),
      interesting(interesting) {}

std::vector<NewsItem*>& NewsItem::allNewsItems() {
    // The pointers below are taken from this finished vector; adding stories to it later could
    // move them and leave those pointers dangling.
    static std::vector<NewsItem> stories = NewsCatalogue::createStories();
    static std::vector<NewsItem*> items = [] {
        std::vector<NewsItem*> pointers;
        for (NewsItem& story : stories) pointers.push_back(&story);
        return pointers;
    }();
    return items;
}

void NewsItem::resetAllNewsItems() {
    for (NewsItem* item : allNewsItems()) item->used = false;
}

bool NewsItem::isWeather() const { return blurbText.find("Weather:") != std::string::npos; }

bool NewsItem::isRebelLeader() const { return blurbText.find("***") != std::string::npos; }

bool NewsItem::hasArticleText() const { return articleText.has_value(); }

bool NewsItem::isDayBound() const { return dayRangeStart != 0 || dayRangeEnd != 0; }

bool NewsItem::isEligibleOnDay(int dayNumber) const {
    if (!isDayBound()) return false;
    if (dayRangeStart <= dayNumber && dayNumber <= dayRangeEnd) return true;
    // A range of 3 to -1 fails the test above on every day, since no day is both at least 3 and at
    // most -1; this line then admits day 3 alone.
    return dayNumber == dayRangeStart && dayRangeEnd < 0;
}

std::string NewsItem::getBlurbText() const { return getProcessedText(blurbText); }

std::string NewsItem::getArticleText() const {
    if (!articleText || articleText->empty()) return std::string();
    return getProcessedText(*articleText);
}

std::vector<std::string> NewsItem::getVariants(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(kVariantSeparator); at != std::string::npos;
         at = text.find(kVariantSeparator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last separator is a part too: for "a|" from equals the length, which
    // substr accepts and answers with an empty string.
    parts.push_back(text.substr(from));
    return parts;
}

std::string NewsItem::getProcessedText(const std::string& text) {
    if (text.find(kVariantSeparator) == std::string::npos) return GameStatus::expandGovNames(text);
    const std::vector<std::string> parts = getVariants(text);
    // The status counts the variants from 1; outside that range (no goal today) the first one,
    // the plea, is the neutral choice.
    const int status = Goal::getCurGoalStatus();
    // Status 2 with three parts gives index 1; status 3 with only two parts falls back to index 0.
    const std::size_t index = status >= 1 && std::size_t(status) <= parts.size() ? std::size_t(status) - 1 : 0;
    return GameStatus::expandGovNames(parts[index]);
}

}  // namespace times
