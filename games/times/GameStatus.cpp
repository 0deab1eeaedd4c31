/*
 * Makes the current game's state reachable through a static instance pointer and fills the ruling
 * side's name into story texts.
 */
#include "times/GameStatus.h"

#include "times/NewsItem.h"

namespace times {
namespace {

constexpr char kGovPlaceholder[] = "[GOV]";

}  // namespace

GameStatus::GameStatus() {
    instance = this;
    reset();
}

GameStatus::~GameStatus() {
    // A newer object may have taken over the pointer, and destroying an older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void GameStatus::reset() {
    readership = Readership();
    dayNumber = 1;
    NewsItem::resetAllNewsItems();
}

std::string GameStatus::getGovName() {
    // With no game object the state counts as ruling.
    const bool stateRules = instance == nullptr || instance->stateInControl;
    return stateRules ? "Varkovia" : "Freelund";
}

std::string GameStatus::expandGovNames(const std::string& text) {
    const std::string placeholder = kGovPlaceholder;
    const std::string name = getGovName();
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        result.append(text, from, at - from);
        result += name;
        // Continues behind the placeholder in the source text, so inserted names are not searched
        // again: under state rule "[GOV] wins" becomes "Varkovia wins".
        from = at + placeholder.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

}  // namespace times
