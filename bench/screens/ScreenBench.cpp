// Per screen of both games, at zoom 2: the cost of one logic step, of one drawn frame, of one
// presented frame (drawn, then enlarged to the stage size) and of one played frame (presented after
// the frame's logic steps, so that what moves is drawn anew) and of one shown frame (a played frame
// as the window shows it: only the blocks that changed enlarged), each presented frame next to its
// drawn frame, each played frame next to its presented one and each shown frame next to its played
// one; the window's part of a played frame alone (what changed found and painted, no drawing); the
// enlargement next to memcpy of the same bytes, and the check of a changed frame. Each screen is
// reached the way a player reaches it: the movie's document class created by name, with the random
// source seeded, and the screens' own buttons clicked. A screen is built once and kept for its still
// measures; the played and shown frames each start from the screen just reached and run a set
// number of frames, so that they draw the same frames in every run (five runs, the median kept).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "MovieBenchMain.h"
#include "RatioReporter.h"
#include "player/Presenter.h"
#include "ScriptedEditor.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"
#include "kit/FlxG.h"
#include "movie/MovieReader.h"
#include "player/HeadlessRunner.h"
#include "player/Presenter.h"
#include "runtime/AudioMixer.h"
#include "runtime/Library.h"
#include "runtime/Random.h"
#include "runtime/StageRoot.h"
#include "times/Const.h"
#include "times/PlayState.h"

namespace {

constexpr std::uint64_t kSeed = 7;
// Frames in motion are measured from the screen just reached, over the same number of frames
// (20 seconds of play at 30 frames a second), so that every run and every build draws the same
// frames, whatever its speed.
constexpr int kFramesInMotion = 600;
// Runs of those frames, each from the screen just reached: their median is the figure, so that a
// burst of other work on the machine during one run does not make it. (Game A's stories keep the
// order the last game shuffled them into, as in the game itself, so its later runs lay out other
// papers; each run of the program draws the same frames.)
constexpr int kMotionRuns = 5;

using Runner = std::unique_ptr<rt::HeadlessRunner>;

// The packed movie at `path`, read once.
std::shared_ptr<const rt::Movie> movieAt(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const rt::Movie>> movies;
    auto& movie = movies[path];
    if (!movie) {
        std::string error;
        movie = rt::MovieReader::readFile(path, &error);
        if (!movie) throw std::runtime_error(path + ": " + error);
    }
    return movie;
}

// The game's movie installed as the library and its document class on a headless stage, stepped
// once so that its first screen is up.
Runner startGame(const char* moviePath) {
    const auto movie = movieAt(moviePath);
    rt::Library::install(movie);
    rt::Random::seed(kSeed);
    auto root = rt::DocumentClasses::create(movie->documentClass);
    if (!root) throw std::runtime_error("no document class " + movie->documentClass);
    auto runner = std::make_unique<rt::HeadlessRunner>(std::move(root));
    runner->step();
    return runner;
}

template <typename State>
State& current() {
    auto* state = dynamic_cast<State*>(kit::FlxG::state);
    if (!state) throw std::runtime_error(std::string("the screen is not ") + typeid(State).name());
    return *state;
}

// A press and release in the middle of the object, at zoom 2.
template <typename Object>
void clickOn(rt::HeadlessRunner& runner, const Object& object) {
    runner.click(2 * (object.x + object.width / 2), 2 * (object.y + object.height / 2));
}

// Game A. The work day is held at its middle, with the page the editor laid out once the day's
// stories had arrived.
Runner timesFirstMorning() { return startGame(VARKOVIA_TIMES_MOVIE); }

Runner timesSecondMorning() {
    Runner runner = timesFirstMorning();
    timestest::ScriptedEditor(*runner).playDay(timestest::Editorial::Loyal);
    return runner;
}

void holdMidDay() { current<times::PlayState>().time = times::Const::dayDuration / 2; }

Runner timesWorkDay() {
    Runner runner = timesSecondMorning();
    timestest::ScriptedEditor editor(*runner);
    editor.pressMorningButton();
    editor.layOutPage(timestest::Editorial::Loyal);
    if (current<times::PlayState>().paper->getSummary().numArticles < 3)
        throw std::runtime_error("fewer than three articles reached the page");
    holdMidDay();
    return runner;
}

Runner timesNight() {
    Runner runner = timesWorkDay();
    timestest::ScriptedEditor(*runner).sendToPrint();
    current<times::NightState>();
    return runner;
}

// Game B: the briefing, then "BEGIN" and "Next" up to the day wanted.
Runner corvalisMenu() {
    Runner runner = startGame(CORVALIS_MOVIE);
    current<corvalis::MenuState>();
    return runner;
}

Runner corvalisDay(int day) {
    Runner runner = corvalisMenu();
    clickOn(*runner, *current<corvalis::MenuState>().nextButton);
    corvalis::PlayState& play = current<corvalis::PlayState>();
    while (play.curDay < day) clickOn(*runner, *play.nextButton);
    if (play.curDay != day) throw std::runtime_error("the day screen did not reach day " + std::to_string(day));
    return runner;
}

struct Screen {
    std::string name;
    std::function<Runner()> reach;
    std::function<void()> hold;  // keeps the screen where it is measured, before each step
};

std::vector<Screen> screens() {
    std::vector<Screen> list = {{"Times/Morning/day1", timesFirstMorning, {}},
                                {"Times/Morning/day2", timesSecondMorning, {}},
                                {"Times/WorkDay/day2", timesWorkDay, holdMidDay},
                                {"Times/Night/day2", timesNight, {}},
                                {"Corvalis/Menu/intro", corvalisMenu, {}}};
    for (int day = 0; day <= 4; ++day)
        list.push_back({"Corvalis/Day/" + std::to_string(day), [day] { return corvalisDay(day); }, {}});
    return list;
}

// The screen last built, kept while its measures run one after another. It is main's and goes
// before the runtime context whose mixer its runner uses.
struct Shown {
    Shown() = default;
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    ~Shown() { drop(); }

    const Screen* screen = nullptr;
    Runner runner;

    void drop() {
        runner.reset();
        screen = nullptr;
        kit::FlxG::music.reset();
        rt::AudioMixer::instance().stopAll();
    }

    // The runner showing `wanted`, or nullptr (the benchmark skipped with the reason). A fresh one
    // is just reached; otherwise the screen is where the last measure left it.
    rt::HeadlessRunner* show(const Screen& wanted, benchmark::State& state, bool fresh = false) {
        if (screen == &wanted && !fresh) return runner.get();
        drop();
        try {
            runner = wanted.reach();
            screen = &wanted;
        } catch (const std::exception& e) {
            drop();
            state.SkipWithError(e.what());
        }
        return runner.get();
    }
};

void measureStep(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state);
    if (!runner) return;
    for (auto _ : state) {
        if (screen->hold) screen->hold();
        runner->step();
    }
}

void measureFrame(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state);
    if (!runner) return;
    for (auto _ : state) runner->render();
}

// Drawn, then enlarged whole the way the window does it for a frame that changed everywhere (a
// frame that did not change is not enlarged at all).
void measurePresentedFrame(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state);
    if (!runner) return;
    rt::Presenter presenter;
    for (auto _ : state) {
        runner->render();
        benchmark::DoNotOptimize(presenter.present(runner->root().screen(), runner->root().zoom()).constBits());
    }
}

// The logic steps of one frame at 30 frames a second (two), not timed.
void stepOneFrame(benchmark::State& state, rt::HeadlessRunner& runner, const Screen& screen) {
    state.PauseTiming();
    for (int i = 0; i < 2; ++i) {
        if (screen.hold) screen.hold();
        runner.step();
    }
    state.ResumeTiming();
}

// A frame as the game shows it while playing: two logic steps (the steps of one frame at 30 frames
// a second, not timed), then drawn and enlarged, so that whatever moves is drawn anew.
void measurePlayedFrame(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state, true);
    if (!runner) return;
    rt::Presenter presenter;
    for (auto _ : state) {
        stepOneFrame(state, *runner, *screen);
        runner->render();
        benchmark::DoNotOptimize(presenter.present(runner->root().screen(), runner->root().zoom()).constBits());
    }
}

// A played frame as the window shows it: the rectangle of blocks that changed found
// (Presenter::refresh) and only it enlarged into a buffer of the window's size, as the player's
// paint does.
void measureShownFrame(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state, true);
    if (!runner) return;
    rt::Presenter presenter;
    const rt::BitmapData& logical = runner->root().screen();
    const int zoom = runner->root().zoom();
    QImage window(logical.width() * zoom, logical.height() * zoom, QImage::Format_RGB32);
    presenter.refresh(logical, zoom);
    for (auto _ : state) {
        stepOneFrame(state, *runner, *screen);
        runner->render();
        const QRect changed = presenter.refresh(logical, zoom);
        if (changed.isEmpty()) continue;
        QPainter painter(&window);
        if (!presenter.paint(painter, QPoint(), changed)) painter.drawImage(QPoint(), presenter.image());
    }
}

// The window's part of a played frame alone, without the drawing: two frames of the screen as it
// plays, two logic steps apart, shown in turn, each checked (Presenter::refresh) and what changed
// painted into a buffer of the window's size.
void measureWindowPart(benchmark::State& state, Shown* shown, const Screen* screen) {
    rt::HeadlessRunner* runner = shown->show(*screen, state);
    if (!runner) return;
    const int zoom = runner->root().zoom();
    rt::BitmapData frames[2];
    for (rt::BitmapData& frame : frames) {
        for (int i = 0; i < 2; ++i) {
            if (screen->hold) screen->hold();
            runner->step();
        }
        runner->render();
        frame = runner->root().screen();
    }
    QImage window(frames[0].width() * zoom, frames[0].height() * zoom, QImage::Format_RGB32);
    rt::Presenter presenter;
    int shownFrame = 0;
    for (auto _ : state) {
        rt::BitmapData& frame = frames[shownFrame ^= 1];
        frame.setPixel32(0, 0, frame.getPixel32(0, 0));  // written since it was last shown
        const QRect changed = presenter.refresh(frame, zoom);
        if (changed.isEmpty()) continue;
        QPainter painter(&window);
        if (!presenter.paint(painter, QPoint(), changed)) painter.drawImage(QPoint(), presenter.image());
    }
}

// The present alone, and its reference: copying the enlarged picture's bytes with memcpy, the
// fastest this machine moves them.
void measureEnlarge(benchmark::State& state, int width, int height) {
    const rt::BitmapData logical(width, height, 0xFF406080);
    rt::Presenter presenter;
    for (auto _ : state) benchmark::DoNotOptimize(presenter.present(logical, 2).constBits());
}

// The check of a frame that changed (one pixel here; every block is hashed whatever changed), the
// window's cost of finding what to enlarge.
void measureCheck(benchmark::State& state, int width, int height) {
    rt::BitmapData logical(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) logical.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 7919 + y * 104729));
    rt::Presenter presenter;
    presenter.refresh(logical, 2);
    for (auto _ : state) {
        logical.setPixel32(width / 2, height / 2, ~logical.getPixel32(width / 2, height / 2));
        benchmark::DoNotOptimize(presenter.refresh(logical, 2));
    }
}

void measureMemcpy(benchmark::State& state, int width, int height) {
    const std::vector<std::uint32_t> from(std::size_t(width) * height * 4, 0xFF406080);
    std::vector<std::uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Each screen installs its own game's movie; the first game's is the one installed at start.
    MovieBench bench("screens_bench", VARKOVIA_TIMES_MOVIE);
    if (!bench.ready()) return 1;
    const std::vector<Screen> all = screens();
    Shown shown;
    RatioReporter report;
    for (const Screen& screen : all) {
        benchmark::RegisterBenchmark((screen.name + "/step").c_str(), measureStep, &shown, &screen);
        benchmark::RegisterBenchmark((screen.name + "/frame").c_str(), measureFrame, &shown, &screen);
        benchmark::RegisterBenchmark((screen.name + "/presented").c_str(), measurePresentedFrame, &shown, &screen);
        benchmark::RegisterBenchmark((screen.name + "/played").c_str(), measurePlayedFrame, &shown, &screen)
            ->Iterations(kFramesInMotion)
            ->Repetitions(kMotionRuns)
            ->DisplayAggregatesOnly(true);
        benchmark::RegisterBenchmark((screen.name + "/shown").c_str(), measureShownFrame, &shown, &screen)
            ->Iterations(kFramesInMotion)
            ->Repetitions(kMotionRuns)
            ->DisplayAggregatesOnly(true);
        benchmark::RegisterBenchmark((screen.name + "/window").c_str(), measureWindowPart, &shown, &screen);
        report.compare(screen.name + "/presented", screen.name + "/frame");
        report.compare(screen.name + "/played", screen.name + "/presented");
        report.compare(screen.name + "/shown", screen.name + "/played");
    }
    for (const auto& [game, width, height] : {std::tuple{"Times", 540, 320}, std::tuple{"Corvalis", 450, 380}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string enlarge = std::string(game) + "/enlarge/" + size, copy = std::string(game) + "/memcpy/" + size;
        benchmark::RegisterBenchmark(enlarge.c_str(), measureEnlarge, width, height);
        benchmark::RegisterBenchmark(copy.c_str(), measureMemcpy, width, height);
        report.compare(enlarge, copy);
        benchmark::RegisterBenchmark((std::string(game) + "/check/" + size).c_str(), measureCheck, width, height);
    }
    return bench.run(argc, argv, &report);
}
