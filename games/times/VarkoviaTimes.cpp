/*
 * Registers a factory for the document class under its name during static initialisation, and sets
 * up the game with its opening screen.
 */
#include "times/VarkoviaTimes.h"

#include "runtime/StageRoot.h"
#include "times/MorningState.h"

namespace times {

namespace {

const bool kRegistered = [] {
    rt::DocumentClasses::add(VarkoviaTimes::kClassName, [] { return std::make_unique<VarkoviaTimes>(); });
    return true;
}();

}  // namespace

VarkoviaTimes::VarkoviaTimes()
    : FlxGame(540, 320, stateClass<MorningState>(), 2, 60, 30, true), status_(std::make_unique<GameStatus>()) {}

}  // namespace times
