/*
 * Drives a headless runner with a recording root and checks the steps, input events, sounds and
 * saved pictures that come out. A test hands the root over to the runner, which owns it from then
 * on, and keeps a reference to read what the root noted. Sounds go through one shared mixer, so
 * the tests that look at them make a RuntimeContext first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "RecordingRoot.h"
#include "player/HeadlessRunner.h"
#include "runtime/RuntimeContext.h"
#include "runtime/SoundChannel.h"

namespace {

TEST(HeadlessRunnerTest, AScriptedClickReachesTheStageAndItsSoundIsListed) {
    rt::RuntimeContext context;
    // Played before the runner exists, so it must be missing from soundsStarted(), which is
    // expected to hold the click sound alone.
    rt::AudioMixer::instance().play(rt::Sound::fromSamples({0, 0}, "before the run"), 1, false);
    auto owned = std::make_unique<RecordingRoot>();
    RecordingRoot& root = *owned;
    rt::HeadlessRunner runner(std::move(owned));
    EXPECT_EQ(runner.stage().stageWidth(), 8);
    EXPECT_EQ(runner.stage().stageHeight(), 6);

    runner.click(5, 3);
    EXPECT_EQ(root.steps, 3);
    ASSERT_EQ(root.received.size(), 3u);
    EXPECT_EQ(root.received[1].type, rt::Stage::EventType::MouseDown);
    EXPECT_EQ(root.received[1].event.stageX, 5);

    const auto sounds = runner.soundsStarted();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "Assets_click");
    EXPECT_DOUBLE_EQ(sounds[0].volume, 0.5);
    EXPECT_FALSE(sounds[0].loop);
}

TEST(HeadlessRunnerTest, SoundsRunTheirCourseInStepTime) {
    rt::RuntimeContext context;
    auto owned = std::make_unique<RecordingRoot>(0.1);
    rt::HeadlessRunner runner(std::move(owned));
    runner.mouseDown(1, 1);
    EXPECT_EQ(rt::AudioMixer::instance().activeVoices(), 1u);
    // Six steps leave 4 ms of the sound to play; the seventh reaches 112 ms and must free the
    // voice.
    runner.step(6);  // 96 ms of a 100 ms sound
    EXPECT_EQ(rt::AudioMixer::instance().activeVoices(), 1u);
    runner.step(1);
    EXPECT_EQ(rt::AudioMixer::instance().activeVoices(), 0u);
}

TEST(HeadlessRunnerTest, FramesFollowTheWindowsScheduleAndTheScreenIsSaved) {
    auto owned = std::make_unique<RecordingRoot>();
    RecordingRoot& root = *owned;
    rt::HeadlessRunner runner(std::move(owned));
    runner.runFrames(30);
    // 1000 / 16 is 62.5 and only whole steps run, hence 62.
    EXPECT_EQ(root.steps, 62);  // one second of 16 ms steps
    EXPECT_EQ(root.renders, 30);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(runner.saveScreen(dir.filePath("screen.png")));
    ASSERT_TRUE(runner.savePresentation(dir.filePath("presented.png")));
    const QImage screen(dir.filePath("screen.png"));
    const QImage presented(dir.filePath("presented.png"));
    ASSERT_EQ(screen.size(), QSize(4, 3));
    ASSERT_EQ(presented.size(), QSize(8, 6));
    EXPECT_EQ(screen.pixel(3, 2), RecordingRoot::pixel(3, 2));
    // At zoom 2 a presented pixel halves, rounded down, to its screen pixel: (7, 5) gives (3, 2)
    // and (2, 1) gives (1, 0).
    EXPECT_EQ(presented.pixel(7, 5), RecordingRoot::pixel(3, 2));
    EXPECT_EQ(presented.pixel(2, 1), RecordingRoot::pixel(1, 0));
    EXPECT_FALSE(runner.saveScreen(dir.filePath("missing-folder/screen.png")));
}

}  // namespace
