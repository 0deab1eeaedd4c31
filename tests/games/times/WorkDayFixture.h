#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/FlxG.h"
#include "kit/FlxGame.h"
#include "kit/FlxState.h"
#include "movie/MovieReader.h"
#include "player/HeadlessRunner.h"
#include "runtime/AudioMixer.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Random.h"
#include "times/GameStatus.h"

namespace timestest {

// The game's packed movie, read once per process.
inline std::shared_ptr<const rt::Movie> packedMovie() {
    static const std::shared_ptr<const rt::Movie> movie = [] {
        std::string error;
        auto m = rt::MovieReader::readFile(VARKOVIA_TIMES_MOVIE, &error);
        if (!m) throw std::runtime_error(std::string(VARKOVIA_TIMES_MOVIE) + ": " + error);
        return std::shared_ptr<const rt::Movie>(std::move(m));
    }();
    return movie;
}

// The packed movie installed, a fresh GameStatus, a seeded random source and the 540 x 320
// screen; startGame runs a headless game (zoom 2) whose first state is the one given.
class WorkDayFixture : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void SetUp() override {
        rt::Library::install(packedMovie());
        rt::Random::seed(11);
        kit::FlxG::resetGlobals(540, 320);
        status_ = std::make_unique<times::GameStatus>();
    }

    void TearDown() override {
        runner_.reset();
        kit::FlxG::music.reset();
        status_.reset();
    }

    // Starts the game on `first`; the first step creates it and runs its first update.
    rt::HeadlessRunner& startGame(std::unique_ptr<kit::FlxState> first) {
        runner_.reset();
        auto holder = std::make_shared<std::unique_ptr<kit::FlxState>>(std::move(first));
        auto game = std::make_unique<kit::FlxGame>(540, 320, [holder] { return std::move(*holder); }, 2, 60, 30, true);
        runner_ = std::make_unique<rt::HeadlessRunner>(std::move(game));
        runner_->step();
        return *runner_;
    }
    kit::FlxGame& game() { return static_cast<kit::FlxGame&>(runner_->root()); }

    // How many times the named sound was started since the game started.
    int timesStarted(const std::string& name) const {
        int n = 0;
        for (const auto& s : runner_->soundsStarted()) n += s.name == name;
        return n;
    }

    // A point in logical pixels that a press reaches: the centre of the object's box.
    template <typename Object>
    void clickOn(const Object& object) {
        runner_->click(2 * (object.x + object.width / 2), 2 * (object.y + object.height / 2));
    }

    std::unique_ptr<times::GameStatus> status_;
    std::unique_ptr<rt::HeadlessRunner> runner_;
};

// True when the colour, alpha included, appears at (x, y) or one of its eight neighbours.
inline bool colourNear(const rt::BitmapData& bitmap, int x, int y, std::uint32_t argb) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < bitmap.width() && py < bitmap.height() && bitmap.getPixel32(px, py) == argb)
                return true;
        }
    return false;
}

// Number of pixels of exactly this colour.
inline int countColour(const rt::BitmapData& bitmap, std::uint32_t argb) {
    int n = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) n += bitmap.getPixel32(x, y) == argb;
    return n;
}

}  // namespace timestest
