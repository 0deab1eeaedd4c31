#pragma once
#include <memory>

#include "kit/FlxGame.h"
#include "times/GameStatus.h"

namespace times {

// The movie's document class, "VarkoviaTimes": a 540 x 320 logical screen at zoom 2, 60 logic
// steps and 30 drawn frames per second, the system pointer kept, opening on the morning briefing
// of day 1. It owns the run's one GameStatus, made before the first screen.
class VarkoviaTimes : public kit::FlxGame {
public:
    static constexpr const char* kClassName = "VarkoviaTimes";

    VarkoviaTimes();

private:
    std::unique_ptr<GameStatus> status_;
};

}  // namespace times
