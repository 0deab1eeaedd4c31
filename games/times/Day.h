#pragma once
#include <vector>

namespace times {

class NewsItem;

// The stories one work day offers, in the order they are offered, each with its arrival time.
class Day {
public:
    // Picks the day's stories from the catalogue: every eligible day-bound story, one weather
    // story and enough any-day stories to make 7 to 9 (8 or 9 on a day with a rebel-leader
    // message), skipping printed ones; shuffles them and draws their arrival times.
    // Shuffles the catalogue in place as a side effect.
    explicit Day(int dayNumber);

    std::vector<NewsItem*> newsItems;

private:
    void drawAppearTimes(int dayNumber);
};

}  // namespace times
