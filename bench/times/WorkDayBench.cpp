// Step, drawn-frame and presented-frame costs of the work-day screen in mid-day: the feed full of
// stories and the page covered with articles, with the packed game movie installed.
#include <benchmark/benchmark.h>

#include <memory>

#include "kit/FlxGame.h"
#include "MovieBenchMain.h"
#include "player/HeadlessRunner.h"
#include "runtime/Random.h"
#include "times/Blurb.h"
#include "times/GameStatus.h"
#include "times/PaperSummary.h"
#include "times/NewsItem.h"
#include "times/PlayState.h"

namespace {

constexpr double kMidDay = 30;

// Day 2 with every story in the feed and three articles laid out by the mouse.
struct BusyDay {
    // Declared before the runner, so it is destroyed after the game that runs on it.
    times::GameStatus status;
    std::unique_ptr<rt::HeadlessRunner> runner;

    BusyDay() {
        // A fixed seed gives each benchmark's BusyDay the same random sequence, which keeps their
        // scenes comparable.
        rt::Random::seed(5);
        status.dayNumber = 2;
        runner = std::make_unique<rt::HeadlessRunner>(std::make_unique<kit::FlxGame>(
            540, 320, kit::FlxGame::stateClass<times::PlayState>(), 2, 60, 30, true));
        // One step runs before play() is first used, since play() needs the game to have a current
        // state.
        runner->step();
        play().time = 44.9;
        runner->step(300);  // the list slides into place
        struct Placement {
            int size;
            double x, y;
        } placements[] = {{times::PaperSummary::kArticleSizeB, 360, 110},
                          {times::PaperSummary::kArticleSizeM, 380, 240},
                          {times::PaperSummary::kArticleSizeS, 505, 240}};
        // The index carries on across placements. If stories 0 and 2 have article text and 1 has
        // none, the first drag takes 0 and the second skips to 2, so no story is dragged twice.
        int blurb = 0;
        for (const Placement& p : placements) {
            while (!play().feed->blurbAt(blurb).newsItem->hasArticleText()) ++blurb;
            drag(blurb++, p.size, p.x, p.y);
        }
        // The clock is set back after the drags, whose steps ran from the later time set above.
        play().time = kMidDay;
    }

    // Skips the benchmark when the layout did not come about.
    bool ready(benchmark::State& state) {
        if (play().paper->getSummary().numArticles == 3) return true;
        state.SkipWithError("the articles did not reach the page");
        return false;
    }

    // Both casts are unchecked; they hold because the constructor made the root a FlxGame that
    // starts in PlayState.
    times::PlayState& play() {
        return static_cast<times::PlayState&>(*static_cast<kit::FlxGame&>(runner->root()).state());
    }

    // Positions are in game units and doubled for the runner, matching the zoom of 2 given to
    // FlxGame. A step follows every mouse change so that the game sees hover, press, move and
    // release as separate states.
    void drag(int blurbIndex, int size, double x, double y) {
        const kit::FlxSprite& icon = *play().feed->blurbAt(blurbIndex).iconForSize(size);
        runner->mouseMove(2 * (icon.x + icon.width / 2), 2 * (icon.y + icon.height / 2));
        runner->step();
        runner->mouseDown(2 * (icon.x + icon.width / 2), 2 * (icon.y + icon.height / 2));
        runner->step();
        runner->mouseMove(2 * x, 2 * y);
        runner->step(2);
        runner->mouseUp(2 * x, 2 * y);
        runner->step();
    }
};

void BM_WorkDayStep(benchmark::State& state) {
    BusyDay day;
    if (!day.ready(state)) return;
    for (auto _ : state) {
        // Resetting the clock on each iteration keeps the day from running on to its end, however
        // many iterations are made.
        day.play().time = kMidDay;
        day.runner->step();
    }
}
BENCHMARK(BM_WorkDayStep);

void BM_WorkDayFrame(benchmark::State& state) {
    BusyDay day;
    if (!day.ready(state)) return;
    // No step runs between frames, so every iteration draws the same scene.
    for (auto _ : state) day.runner->render();
}
BENCHMARK(BM_WorkDayFrame);

void BM_WorkDayPresentedFrame(benchmark::State& state) {
    BusyDay day;
    if (!day.ready(state)) return;
    for (auto _ : state) {
        day.runner->render();
        benchmark::DoNotOptimize(day.runner->presentation());
    }
}
BENCHMARK(BM_WorkDayPresentedFrame);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksWithMovie("times_bench", VARKOVIA_TIMES_MOVIE, argc, argv); }
