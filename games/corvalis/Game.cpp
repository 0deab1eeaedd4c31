#include "corvalis/Game.h"

#include "corvalis/Assets.h"
#include "corvalis/MenuState.h"
#include "kit/FlxG.h"
#include "runtime/StageRoot.h"

namespace corvalis {

namespace {

// The player creates the movie's document class by the name the movie gives it.
const bool kRegistered = [] {
    rt::DocumentClasses::add(Game::kClassName, [] { return std::make_unique<Game>(); });
    return true;
}();

}  // namespace

std::unique_ptr<Network> Game::network;
std::string Game::recentKilledPeopleIds;

Game::Game() : kit::FlxGame(450, 380, stateClass<MenuState>(), 2, 60, 30, true) {
    kit::FlxG::debug = true;
    kit::FlxG::log(Assets::mainFont);
    startNewGame();
}

void Game::startNewGame() {
    recentKilledPeopleIds.clear();
    network = std::make_unique<Network>();
}

}  // namespace corvalis
