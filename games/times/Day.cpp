/*
 * Sorts the unused catalogue entries into groups, joins the groups in order of priority and cuts
 * the list to a random length. The result is shuffled again, and each story gets an arrival time
 * bounded by its place in the list. That time is written into the shared story object itself.
 */
#include "times/Day.h"

#include <cmath>

#include "kit/Util.h"
#include "runtime/Random.h"
#include "times/Const.h"
#include "times/NewsItem.h"

namespace times {

Day::Day(int dayNumber) {
    std::vector<NewsItem*>& catalogue = NewsItem::allNewsItems();
    kit::Util::shuffleArray(catalogue);

    std::vector<NewsItem*> dayBound;
    NewsItem* weather = nullptr;
    std::vector<NewsItem*> anyDay;
    bool hasRebelLeader = false;
    for (NewsItem* item : catalogue) {
        if (item->used) continue;
        if (item->isWeather()) {
            // The catalogue is already shuffled, so taking the first unused one is a random pick.
            if (weather == nullptr) weather = item;
        } else if (item->isDayBound()) {
            if (!item->isEligibleOnDay(dayNumber)) continue;
            dayBound.push_back(item);
            if (item->isRebelLeader()) hasRebelLeader = true;
        } else {
            anyDay.push_back(item);
        }
    }

    std::vector<NewsItem*> joined = dayBound;
    if (weather != nullptr) joined.push_back(weather);
    joined.insert(joined.end(), anyDay.begin(), anyDay.end());

    const int r = hasRebelLeader ? 2 : 3;
    const int count = (10 - r) + static_cast<int>(std::floor(rt::Random::next() * r));
    // The cut takes from the end, so any-day stories are dropped first.
    if (joined.size() > std::size_t(count)) joined.resize(std::size_t(count));

    newsItems = std::move(kit::Util::shuffleArray(joined));
    drawAppearTimes(dayNumber);
}

void Day::drawAppearTimes(int dayNumber) {
    const std::size_t n = newsItems.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With 8 stories, index 4 gets 0.75 * 4 / 8 = 0.375, so it arrives within the first 22.5
        // of 60 seconds; index 0 gets 0 and arrives at once. A later index can still draw an
        // earlier time.
        double f = 0.75 * double(i) / double(n);
        // Day 1 squeezes the arrivals into its first 22.5 game seconds.
        if (dayNumber == 1) f = f * 0.5;
        newsItems[i]->appearTime = rt::Random::next() * f * Const::dayDuration;
    }
}

}  // namespace times
