#pragma once
#include <memory>
#include <string>

#include "corvalis/Network.h"
#include "kit/FlxGame.h"

namespace corvalis {

// The document class of Corvalis: a 450 x 380 logical screen at zoom 2 that opens on the menu.
// It holds what outlives a screen: the network of the current game and the ids of the people shot
// in the game just played.
class Game : public kit::FlxGame {
public:
    static constexpr const char* kClassName = "Game";

    // Starts the framework game with the debug overlay available, then a new game.
    Game();

    // An empty recentKilledPeopleIds and a new network.
    static void startNewGame();

    // The network of the current game; never null once a Game has been made.
    static std::unique_ptr<Network> network;
    // The ids of the people shot in the game just played, in shot order, "?" for a bystander;
    // empty while the current game has not been played to its end.
    static std::string recentKilledPeopleIds;
};

}  // namespace corvalis
