/*
 * Plays a game headless for a set amount of game time and, when something throws, leaves an input
 * log from which the failure can be played again. run() wraps the document class in a recorder and
 * lets SoakPlayer act on it; replay() wraps it in a replayer fed from the log. Both start the
 * movie through startMovie() with the same seed, on which the repetition rests, and both return 0
 * without a failure, 1 with one and 2 when they cannot start.
 */
#include "Soak.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "SoakMonitor.h"
#include "SoakPlayer.h"
#include "movie/MovieReader.h"
#include "player/HeadlessRunner.h"
#include "player/InputRecorder.h"
#include "player/InputReplayer.h"
#include "runtime/Library.h"
#include "runtime/Random.h"
#include "runtime/StageRoot.h"

namespace soak {

namespace {

// Reads and installs the movie and makes the document class with the random source seeded.
std::unique_ptr<rt::StageRoot> startMovie(const std::string& moviePath, const std::string& documentClass,
                                          std::uint64_t seed) {
    std::string error;
    auto movie = rt::MovieReader::readFile(moviePath, &error);
    if (!movie) throw std::runtime_error(error);
    rt::Library::install(movie);
    // Comes before the document class is created, so that random numbers drawn during its
    // construction repeat too.
    rt::Random::seed(seed);
    std::unique_ptr<rt::StageRoot> root = rt::DocumentClasses::create(documentClass);
    if (!root) throw std::runtime_error("this program has no document class \"" + documentClass + "\"");
    return root;
}

// One line, whatever the exception held.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Uses the steady clock, which a change of the system time does not disturb.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string Soak::movieOf(const std::string& documentClass) {
    if (documentClass == "VarkoviaTimes") return TIMES_MOVIE;
    if (documentClass == "Game") return CORVALIS_MOVIE;
    return {};
}

int Soak::run(const Options& o) {
    const auto started = std::chrono::steady_clock::now();
    rt::InputLog header;
    header.documentClass = o.documentClass;
    header.seed = o.seed;
    // Stored in the log so that replay() gives its monitor the same limits instead of its
    // fallbacks.
    header.options["warmup-minutes"] = std::to_string(o.warmupMinutes);
    header.options["growth-mb"] = std::to_string(o.growthMb);
    rt::InputRecorder* recorder = nullptr;
    std::unique_ptr<rt::HeadlessRunner> runner;
    try {
        auto owned = std::make_unique<rt::InputRecorder>(startMovie(o.moviePath, o.documentClass, o.seed), header,
                                                         o.replayFile);
        // The runner takes ownership on the next line; this plain pointer is kept to reach the
        // recorder and is valid as long as the runner lives.
        recorder = owned.get();
        runner = std::make_unique<rt::HeadlessRunner>(std::move(owned));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        return 2;
    }
    // Without its file a failure could not be replayed, so nothing is played.
    if (!recorder->fileGood()) return 2;

    SoakMonitor monitor(*runner, o.warmupMinutes, o.growthMb, stdout);
    SoakPlayer player(*runner, o.seed, [&] { monitor.afterFrame(); });
    // Counts game time, not time on the clock: at 3600 steps a minute, 10 minutes are 36,000
    // steps. The cast makes the product 64 bits wide.
    const std::uint64_t steps = std::uint64_t(o.minutes) * monitor.stepsPerMinute();
    std::string failure;
    try {
        while (std::uint64_t(runner->stepsRun()) < steps) player.act();
    } catch (const std::exception& e) {
        // Flattened here as in replay(), which compares the two texts exactly.
        failure = oneLine(e.what());
    }
    recorder->finish(failure);
    std::printf("%s: %d game minutes, %llu steps in %.1f s, seed %llu\n", o.documentClass.c_str(), monitor.minutes(),
                static_cast<unsigned long long>(recorder->steps()), secondsSince(started),
                static_cast<unsigned long long>(o.seed));
    if (failure.empty()) {
        // Destroys the recorder along with the runner before its file is removed; recorder must
        // not be used after this.
        runner.reset();
        std::remove(o.replayFile.c_str());
        std::printf("no failure\n");
        return 0;
    }
    std::printf("FAILED at step %llu: %s\nreplay: soak --replay %s\n",
                static_cast<unsigned long long>(recorder->steps()), failure.c_str(), o.replayFile.c_str());
    return 1;
}

int Soak::replay(const std::string& file, const std::string& moviePath) {
    rt::InputLog log;
    rt::InputReplayer* replayer = nullptr;
    std::unique_ptr<rt::HeadlessRunner> runner;
    try {
        log = rt::InputLog::load(file);
        const std::string movie = moviePath.empty() ? movieOf(log.documentClass) : moviePath;
        auto owned = std::make_unique<rt::InputReplayer>(startMovie(movie, log.documentClass, log.seed), log);
        replayer = owned.get();
        // Takes the stage size from the log, so that the game runs at the size it was recorded
        // with.
        runner = std::make_unique<rt::HeadlessRunner>(std::move(owned), log.stageWidth, log.stageHeight);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        return 2;
    }
    // Reads a number from the log's options, or gives the fallback when the log has no such entry.
    auto option = [&](const char* name, double fallback) {
        auto it = log.options.find(name);
        return it == log.options.end() ? fallback : std::atof(it->second.c_str());
    };
    SoakMonitor monitor(*runner, int(option("warmup-minutes", 5)), option("growth-mb", 4), stdout);
    // A log cut short by a crash has no end: play its events and one more minute. Events recorded
    // after the last step (a failure in an event's handler) are delivered before the next one.
    const std::uint64_t steps = log.ended ? log.endStep
                                          : (log.events.empty() ? 0 : log.events.back().step) + monitor.stepsPerMinute();
    std::string failure;
    try {
        while (std::uint64_t(runner->stepsRun()) < steps || !replayer->playedOut()) {
            // One frame at a time, so that the monitor is called after each.
            runner->runFrames(1);
            monitor.afterFrame();
        }
    } catch (const std::exception& e) {
        failure = oneLine(e.what());
    }
    std::printf("replayed %llu steps of %s (seed %llu)\n", static_cast<unsigned long long>(replayer->steps()),
                log.documentClass.c_str(), static_cast<unsigned long long>(log.seed));
    if (failure.empty()) {
        // The status tells how this replay went, so it is 0 even when the recording ended with a
        // failure; the text mentions that.
        std::printf("no failure%s\n", log.failure.empty() ? "" : " (the recording ended with one)");
        return 0;
    }
    // Text and step must both match: the same message at step 900 instead of 1200 counts as
    // another failure.
    const bool same = failure == log.failure && replayer->steps() == log.endStep;
    std::printf("FAILED at step %llu: %s\n%s\n", static_cast<unsigned long long>(replayer->steps()), failure.c_str(),
                same ? "the recorded failure, at the recorded step" : "not the recorded failure");
    return 1;
}

}  // namespace soak
