#pragma once
#include <string>

#include "times/Readership.h"

namespace times {

// The state that survives from screen to screen. One instance for the whole run, created
// before the first screen; its constructor makes it the current `instance`.
class GameStatus {
public:
    GameStatus();
    ~GameStatus();
    GameStatus(const GameStatus&) = delete;
    GameStatus& operator=(const GameStatus&) = delete;

    static inline GameStatus* instance = nullptr;

    // Starts a new game: fresh readership, day 1, every story available again.
    // Keeps stateInControl and haveWonAtLeastOnce.
    void reset();

    // "Varkovia" while the old regime governs (also before any instance exists), else "Freelund".
    static std::string getGovName();
    // The text with every "[GOV]" replaced by the current government name.
    static std::string expandGovNames(const std::string& text);

    Readership readership;
    int dayNumber = 1;
    bool stateInControl = true;
    bool haveWonAtLeastOnce = false;
};

}  // namespace times
