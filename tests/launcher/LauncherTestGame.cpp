/*
 * Draws the sliding tile from a step counter: step() only counts, and render() repaints the whole
 * picture from that count.
 */
#include "LauncherTestGame.h"

#include "runtime/Library.h"

namespace launchertest {

namespace {

const bool kRegistered = [] {
    rt::DocumentClasses::add(LauncherTestGame::kClassName, [] { return std::make_unique<LauncherTestGame>(); });
    return true;
}();

}  // namespace

LauncherTestGame::LauncherTestGame() : screen_(160, 100), tile_(rt::Library::bitmap(std::string("Assets_tile"))) {}

void LauncherTestGame::addedToStage(rt::Stage&) {}

void LauncherTestGame::step() { ++steps_; }

void LauncherTestGame::render() {
    screen_.fillRect({0, 0, 160, 100}, 0xFF87CEEB);
    screen_.fillRect({0, 80, 160, 20}, 0xFF3C7A3C);
    if (!tile_) return;
    // With a 24 pixel tile, step 0 gives x = -24, step 183 gives 159, and step 184 starts over at
    // -24.
    int x = steps_ % (160 + tile_->width()) - tile_->width();
    screen_.copyPixels(*tile_, {0, 0, tile_->width(), tile_->height()}, x, 80 - tile_->height(), true);
}

}  // namespace launchertest
