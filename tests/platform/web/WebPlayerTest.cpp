/*
 * Drives the web player as a page would, with timestamps, pointer positions and key codes, and
 * reads the outcome from a recording root that counts steps and renders and keeps the events it
 * receives. Starting to play already draws one frame, so render counts begin at 1. Time arrives
 * either as animation timestamps, from which the player works out what is due, or as scripted
 * steps and frames. One test compares the picture bytes with those of the Qt presentation.
 */
#include <gtest/gtest.h>

#include "RecordingRoot.h"
#include "player/HeadlessRunner.h"
#include "web/WebPlayer.h"

namespace {

using Type = rt::Stage::EventType;

class WebPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingRoot>();
        // The pointer is taken before ownership moves to the player; it is only for looking at the
        // root while the player holds it.
        root = owned.get();
        player.play(std::move(owned), 8, 6);
    }

    rt::WebPlayer player;
    RecordingRoot* root = nullptr;
};

TEST_F(WebPlayerTest, DrawsTheFirstFrameAtTheZoomAsRgba) {
    EXPECT_EQ(root->renders, 1);
    EXPECT_EQ(root->steps, 0);
    ASSERT_EQ(player.width(), RecordingRoot::kWidth * RecordingRoot::kZoom);
    ASSERT_EQ(player.height(), RecordingRoot::kHeight * RecordingRoot::kZoom);
    for (int y = 0; y < player.height(); ++y) {
        for (int x = 0; x < player.width(); ++x) {
            // Dividing by the zoom of 2 maps a screen pixel back to its source: columns 6 and 7
            // both show source column 3.
            const std::uint32_t argb = RecordingRoot::pixel(x / 2, y / 2);
            // Four bytes a pixel in the order red, green, blue, alpha, with rows following each
            // other without padding.
            const std::uint8_t* rgba = player.picture() + (y * player.width() + x) * 4;
            EXPECT_EQ(rgba[0], (argb >> 16) & 0xFF);
            EXPECT_EQ(rgba[1], (argb >> 8) & 0xFF);
            EXPECT_EQ(rgba[2], argb & 0xFF);
            EXPECT_EQ(rgba[3], 0xFF);
        }
    }
}

// The same picture as the Qt player's presentation, also where pixels are not opaque.
TEST(WebPlayerPictureTest, MatchesTheQtPresentationPixelForPixel) {
    class TranslucentRoot : public RecordingRoot {
    public:
        TranslucentRoot() {
            // The alphas run from clear to opaque, where blending and rounding could differ
            // between the players. The six colours fill the top row and two pixels of the second;
            // the rest stays opaque black.
            const std::uint32_t colours[] = {0x80FF0000, 0x01FFFFFF, 0x00000000, 0xC0123456, 0x7F808080, 0xFF00FF00};
            for (int i = 0; i < 6; ++i) canvas.setPixel32(i % 4, i / 4, colours[i]);
        }
        const rt::BitmapData& screen() const override { return canvas; }
        rt::BitmapData canvas{4, 3, 0xFF000000};
    };
    rt::WebPlayer player;
    player.play(std::make_unique<TranslucentRoot>(), 8, 6);
    rt::HeadlessRunner runner(std::make_unique<TranslucentRoot>());
    // This format has the same byte order as the player's picture, so the rows can be compared as
    // raw memory.
    const QImage expected = runner.presentation().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(player.width(), expected.width());
    ASSERT_EQ(player.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(0, std::memcmp(player.picture() + y * player.width() * 4, expected.constScanLine(y), player.width() * 4));
    }
}

TEST_F(WebPlayerTest, AnimationFramesDrawAtTheFrameRateAndRunTheStepsDue) {
    EXPECT_FALSE(player.animationFrame(1000.0));  // the first one only starts the clock
    // A display at 60 Hz: every second animation frame draws one frame of 1/30 s, two 16 ms steps
    // and then the remainder carried over (a third step every eight frames).
    int drawn = 0;
    for (int i = 1; i <= 48; ++i) drawn += player.animationFrame(1000.0 + i * 1000.0 / 60);
    EXPECT_EQ(drawn, 24);
    EXPECT_EQ(root->renders, 1 + 24);
    // The 24 drawn frames cover 800 ms, which is 50 steps: two for each frame make 48, and the
    // carried remainders of 1.33 ms add the other two.
    EXPECT_EQ(root->steps, int(24 * (1000.0 / 30) / 16));
}

TEST_F(WebPlayerTest, PausedRunsNoStepsDrawsNothingAndDropsTheTimeThatPassed) {
    player.animationFrame(0);
    player.setPaused(true);
    EXPECT_FALSE(player.stage()->focused());
    for (int i = 1; i <= 30; ++i) EXPECT_FALSE(player.animationFrame(i * 100.0));
    // A scripted frame obeys the pause as well: neither the step count nor the render count moves.
    player.frame(1000);
    EXPECT_EQ(root->steps, 0);
    EXPECT_EQ(root->renders, 1);

    player.setPaused(false);
    EXPECT_TRUE(player.stage()->focused());
    // The last paused call was at 3000, so this frame spans 33.3 ms: two steps of 16 ms, with 1.3
    // ms left.
    EXPECT_TRUE(player.animationFrame(3000 + 1000.0 / 30));
    EXPECT_EQ(root->steps, 2);  // 33 ms since the last frame, not the 3 s of the pause
}

TEST_F(WebPlayerTest, ScriptedStepsAndFramesCountLikeTheHeadlessRunner) {
    // Scripted steps run without drawing and without using up clock time, so the frames below
    // still yield their full 62 steps.
    player.step(3);
    EXPECT_EQ(root->steps, 3);
    EXPECT_EQ(root->renders, 1);
    for (int i = 0; i < 30; ++i) player.frame(1000.0 / 30);
    EXPECT_EQ(root->steps, 3 + 62);  // 1 s of 16 ms steps: 62, the rest waits
    EXPECT_EQ(root->renders, 31);
}

TEST_F(WebPlayerTest, LeftButtonPressesAndReleasesAndEveryMoveReachTheStage) {
    player.pointerMove(3, 4);
    player.pointerDown(3, 4, 2);  // right button: not for the stage
    player.pointerDown(5, 6, rt::WebPlayer::kLeftButton);
    player.pointerMove(-10, 700);  // dragged out of the stage: still reported
    player.pointerUp(-10, 700, rt::WebPlayer::kLeftButton);
    // Button 1 is the middle one in DOM numbering and is dropped like button 2 above, so six calls
    // leave four events.
    player.pointerUp(1, 1, 1);
    ASSERT_EQ(root->received.size(), 4u);
    EXPECT_EQ(root->received[0].type, Type::MouseMove);
    EXPECT_EQ(root->received[1].type, Type::MouseDown);
    EXPECT_EQ(root->received[1].event.stageX, 5);
    EXPECT_EQ(root->received[1].event.stageY, 6);
    EXPECT_EQ(root->received[2].type, Type::MouseMove);
    EXPECT_EQ(root->received[3].type, Type::MouseUp);
    EXPECT_EQ(root->received[3].event.stageX, -10);
    EXPECT_EQ(root->received[3].event.stageY, 700);
}

TEST_F(WebPlayerTest, KeysWithACodeReachTheStageAtThePointer) {
    // A key event carries no position of its own; the stage gets the last one the pointer
    // reported.
    player.pointerMove(7, 2);
    EXPECT_TRUE(player.keyDown(rt::Key::Zero));
    EXPECT_TRUE(player.keyUp(rt::Key::Zero));
    // Code 0 stands for a key without a code. The false result says that the stage did not take
    // it, and no event is recorded.
    EXPECT_FALSE(player.keyDown(0));
    ASSERT_EQ(root->received.size(), 3u);
    EXPECT_EQ(root->received[1].type, Type::KeyDown);
    EXPECT_EQ(root->received[1].event.keyCode, rt::Key::Zero);
    EXPECT_EQ(root->received[1].event.stageX, 7);
    EXPECT_EQ(root->received[2].type, Type::KeyUp);
}

TEST(WebPlayerEmptyTest, NothingPlayingTakesNoInput) {
    rt::WebPlayer player;
    EXPECT_FALSE(player.animationFrame(0));
    // The first call would return false in any case, as it only starts the clock; the second shows
    // that nothing is drawn without a root.
    EXPECT_FALSE(player.animationFrame(100));
    EXPECT_FALSE(player.keyDown(rt::Key::Zero));
    player.pointerDown(1, 1, 0);
    player.frame(100);
    player.step(2);
    EXPECT_EQ(player.framesDrawn(), 0u);
}

}  // namespace
