#pragma once
#include <vector>

#include "times/NewsItem.h"

namespace times {

// The texts and rules of the game's 71 stories, in catalogue order: the opening story, the
// rebel-leader messages by day, the rebellion stories by day, military (up, down), politics
// (up, down), weather, sports (up, none, down) and entertainment.
class NewsCatalogue {
public:
    static std::vector<NewsItem> createStories();
};

}  // namespace times
