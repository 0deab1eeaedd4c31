/*
 * Checks that a recorded run can be played back exactly, and that its log survives being written,
 * cut short or malformed. A fixed script of input goes through a recorder into a witness root that
 * throws at a known step; the resulting log then feeds a replayer around a second witness root,
 * and the two are compared by events, focus, random draws and point of failure. The random
 * generator is global, so it has to be seeded before a run and again before its draws are checked.
 * Further tests take the log through a file and through the parser's error messages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "player/HeadlessRunner.h"
#include "player/InputLog.h"
#include "player/InputRecorder.h"
#include "player/InputReplayer.h"
#include "runtime/BitmapData.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace {

using Kind = rt::InputLog::Kind;
using Type = rt::Stage::EventType;

// A movie root that notes what it sees: each event with the steps it had run, which steps ran
// focused, and a random draw per step. It fails (throws) at the step after its third key press,
// the way a fault deep in a game shows only after a particular input.
class WitnessRoot : public rt::StageRoot {
public:
    struct Seen {
        int steps;
        Type type;
        double x, y;
        int key;
        bool operator==(const Seen&) const = default;
    };

    WitnessRoot() : screen_(10, 10) {}
    void addedToStage(rt::Stage& stage) override {
        stage_ = &stage;
        for (Type t : {Type::MouseDown, Type::MouseUp, Type::MouseMove, Type::KeyDown, Type::KeyUp})
            stage.addEventListener(t, [this, t](const rt::StageEvent& e) {
                // The step count is the number of steps begun before the event, so input sent
                // between two steps carries the count of the earlier one. This is what lets a
                // replay be checked for delivering input at the right moment.
                seen.push_back({steps, t, e.stageX, e.stageY, e.keyCode});
                if (t == Type::KeyDown) ++keys;
            });
    }
    void step() override {
        // The count, focus and draw are noted before the throw, so the failing step leaves its
        // entries too. With the script below that is the twelfth step, and each of the two vectors
        // ends with twelve entries.
        ++steps;
        focused.push_back(stage_->focused());
        draws.push_back(rt::Random::next());
        if (keys >= 3) throw std::logic_error("third key");
    }
    void render() override {}
    const rt::BitmapData& screen() const override { return screen_; }
    int zoom() const override { return 2; }
    int stepMilliseconds() const override { return 16; }
    int frameRate() const override { return 30; }

    int steps = 0, keys = 0;
    std::vector<Seen> seen;
    std::vector<bool> focused;
    std::vector<double> draws;

private:
    rt::Stage* stage_ = nullptr;
    rt::BitmapData screen_;
};

// Plays a fixed stretch of input through a recorder; the run stops at the root's failure.
rt::InputLog recordRun(const std::string& file = {}) {
    rt::InputLog header;
    header.documentClass = "Witness";
    header.seed = 77;
    // Has to come before the first step, since each step draws a number from the global generator.
    rt::Random::seed(header.seed);
    auto root = std::make_unique<WitnessRoot>();
    auto recorder = std::make_unique<rt::InputRecorder>(std::move(root), header, file);
    // The runner takes over the recorder, so this reference is the way back to it. It is used only
    // while the runner is in scope.
    rt::InputRecorder& rec = *recorder;
    rt::HeadlessRunner runner(std::move(recorder));
    try {
        runner.mouseMove(3.25, 4);
        runner.step(2);
        runner.mouseDown(3.25, 4);
        runner.keyDown(48);
        runner.step();
        // Focus changes are logged as events of their own: this one after 3 steps, the return of
        // focus after 6.
        runner.stage().setFocused(false);
        runner.step(3);
        runner.stage().setFocused(true);
        runner.mouseUp(7, 1.5);
        runner.keyUp(48);
        runner.keyDown(65);
        runner.step(5);
        runner.keyDown(66);
        runner.step(4);
        // Reached only if the third key press did not make the root throw; without this the test
        // would go on with a log that was never finished.
        ADD_FAILURE() << "the root did not fail";
    } catch (const std::logic_error& e) {
        // The recorder is told of the failure here, so that the log gets its end step and the
        // failure's text.
        rec.finish(e.what());
    }
    return rec.log();
}

TEST(InputReplay, AReplayGivesTheMovieTheSameInputSeedAndFocusAtTheSameStepsAndTheSameFailure) {
    const rt::InputLog log = recordRun();
    ASSERT_EQ(recordRun().text(), log.text()) << "recording is not repeatable";
    // The script completes 2 + 1 + 3 + 5 = 11 steps; the twelfth throws and is not counted in the
    // end step.
    EXPECT_EQ(log.endStep, 11u);
    EXPECT_EQ(log.failure, "third key");
    // Seven mouse and key events plus the two focus changes. The focus changes sit at indexes 3
    // and 4, after the move, the button press and the first key press.
    ASSERT_EQ(log.events.size(), 9u);
    EXPECT_EQ(log.events[3], (rt::InputLog::Event{3, Kind::FocusOut, 0, 0, 0}));
    EXPECT_EQ(log.events[4], (rt::InputLog::Event{6, Kind::FocusIn, 0, 0, 0}));

    rt::Random::seed(log.seed);
    auto root = std::make_unique<WitnessRoot>();
    WitnessRoot& replayed = *root;
    rt::HeadlessRunner runner(std::make_unique<rt::InputReplayer>(std::move(root), log));
    std::string failure;
    try {
        runner.mouseDown(1, 1);  // a stray click of the person watching the replay: held back
        // Asks for 16 steps, more than the recording has, so a failure that comes late or not at
        // all shows as a wrong step count instead of passing unnoticed.
        runner.step(int(log.endStep) + 5);
    } catch (const std::logic_error& e) {
        failure = e.what();
    }
    EXPECT_EQ(failure, "third key");
    // The witness counts the step that throws, the log does not, hence 12 against 11.
    EXPECT_EQ(replayed.steps, int(log.endStep) + 1) << "failed at another step";

    // Key events carry the last pointer position: key 48 goes down at (3.25, 4) and comes up at
    // (7, 1.5), after the button release there. Focus changes are missing because the witness
    // listens for mouse and key events only.
    const std::vector<WitnessRoot::Seen> expected = {
        {0, Type::MouseMove, 3.25, 4, 0}, {2, Type::MouseDown, 3.25, 4, 0}, {2, Type::KeyDown, 3.25, 4, 48},
        {6, Type::MouseUp, 7, 1.5, 0},    {6, Type::KeyUp, 7, 1.5, 48},      {6, Type::KeyDown, 7, 1.5, 65},
        {11, Type::KeyDown, 7, 1.5, 66}};
    // The recorder hands events on at once; the replayer before the next step: the step counts agree.
    EXPECT_EQ(replayed.seen, expected);
    // Steps 1 to 3 run focused, 4 to 6 unfocused and 7 to 12 focused, the failing step included.
    const std::vector<bool> focus = {true, true, true, false, false, false, true, true, true, true, true, true};
    EXPECT_EQ(replayed.focused, focus);
    // Seeding again restarts the same sequence, so the draws noted during the replay can be
    // compared one by one.
    rt::Random::seed(77);
    for (double d : replayed.draws) EXPECT_EQ(d, rt::Random::next());
}

TEST(InputReplay, ThePlayersInputPassesOnceTheRecordingIsPlayedOut) {
    rt::InputLog log;
    log.documentClass = "Witness";
    // One event due after the first step, in a recording that ends after the third.
    log.events = {{1, Kind::MouseDown, 2, 2, 0}};
    log.ended = true;
    log.endStep = 3;
    auto root = std::make_unique<WitnessRoot>();
    WitnessRoot& w = *root;
    rt::HeadlessRunner runner(std::make_unique<rt::InputReplayer>(std::move(root), log));
    // Comes while the recording still has steps to play, so it must be dropped and not merely
    // delayed: after three steps the root has seen the recorded press at x = 2 alone.
    runner.mouseDown(5, 5);
    runner.step(3);
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].x, 2);
    runner.mouseDown(6, 6);
    // The live press arrives without a further step, so once the recording is over input is passed
    // straight on.
    ASSERT_EQ(w.seen.size(), 2u);
    EXPECT_EQ(w.seen[1].x, 6);
}

TEST(InputReplay, TheRecordersFileIsTheLogLineByLineAndLoadsBack) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("run.log").toStdString();
    const rt::InputLog log = recordRun(path);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), log.text());
    const rt::InputLog loaded = rt::InputLog::load(path);
    EXPECT_EQ(loaded.text(), log.text());
    EXPECT_EQ(loaded.events, log.events);
    EXPECT_EQ(loaded.failure, "third key");

    // Cut before its end, as a crash leaves it: it still loads, without an end.
    std::string cut = text.str();
    // Searches from the back for the end record and drops it with all that follows, which leaves
    // the event lines whole.
    cut.resize(cut.rfind("end "));
    const rt::InputLog partial = rt::InputLog::parse(cut);
    EXPECT_FALSE(partial.ended);
    EXPECT_EQ(partial.events.size(), log.events.size());
}

TEST(InputLogParse, ABrokenLogIsRefusedWithTheLineAndWhatIsWrong) {
    const std::string head = "movie-input-log 1\nclass Game\nseed 5\nstage 900 760\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "not a movie input log"},
        {"movie-input-log 2\n", "not a movie input log"},
        {"movie-input-log 1\nclass Game\nseed 5\n", "lacks its class, seed or stage"},
        {head + "event 3 jump 1 2\n", "line 5: unknown event kind \"jump\""},
        {head + "event 3 down 1\n", "line 5: event needs"},
        {head + "event 3 down 1 2 3\n", "line 5: too many fields"},
        {head + "event 3 keydown 1 2\n", "line 5: key event needs a key code"},
        {head + "event 3 down x 2\n", "line 5: \"x\" is not a number"},
        {head + "event 3 down nan 2\n", "line 5: position is not finite"},
        {head + "event -1 down 1 2\n", "is not a number"},
        {head + "event 4 down 1 2\nevent 3 up 1 2\n", "line 6: events out of step order"},
        {head + "event 4 down 1 2\nend 3\n", "line 6: ends before its last event"},
        {head + "end 3\nevent 4 down 1 2\n", "line 6: input after the end line"},
        {head + "seed 99999999999999999999999\n", "is not a number"},
        {"movie-input-log 1\nclass Game\nseed 5\nstage 0 760\n", "stage size out of range"},
        {head + "frobnicate\n", "unknown record"},
    };
    for (const Case& c : cases) {
        try {
            rt::InputLog::parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // The expected text need only occur somewhere in the message. An exception of another
            // type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
