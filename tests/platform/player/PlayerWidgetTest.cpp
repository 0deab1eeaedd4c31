/*
 * Exercises the player's window with real Qt events, timers and audio mixer, and reads the results
 * from a recording root and from grabbed pictures. The fixture gives the widget a fresh root for
 * each test; input is sent straight to the widget, while tests of real time let an event loop run
 * for a while and then look at the root's counters. Pictures are compared pixel by pixel with the
 * root's own pixels, enlarged by its zoom, and with a known background colour. One QApplication
 * serves the whole process and must exist before a widget is made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "RecordingRoot.h"
#include "player/KeyCodes.h"
#include "player/PlayerWidget.h"
#include "player/Viewport.h"
#include "runtime/AudioMixer.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

namespace {

// QApplication keeps referring to argc and argv for as long as it lives, so they are static like
// the instance. The instance is created at the first call and never deleted, which spares it from
// being torn down in the middle of static destruction.
QApplication& app() {
    static int argc = 1;
    static char name[] = "player_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// Runs a nested event loop, so the widget's timers fire as they do in the program. It returns
// after about the given time; the tests therefore ask for more steps than before, not for an exact
// number.
void processEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

constexpr QRgb kBackground = 0xFF102030;

class PlayerWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before play(), so it is in place by the time the first frames open the audio device.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");  // silent here as on a machine without audio
        auto owned = std::make_unique<RecordingRoot>();
        // Taken before the ownership moves to the widget. The pointer is good only as long as the
        // widget keeps this root.
        root = owned.get();
        widget.setBackgroundColor(QColor::fromRgba(kBackground));
        widget.play(std::move(owned));
    }

    // Sizes the widget, paints it into a picture and converts that to 32-bit ARGB, so that pixels
    // compare directly with QRgb values. The resize stays in force for the rest of the test.
    QImage grab(int width, int height) {
        widget.resize(width, height);
        return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    void send(QEvent::Type type) {
        QEvent event(type);
        // Delivered at once, without an event loop, so a test can check the effect on the next
        // line.
        QApplication::sendEvent(&widget, &event);
    }

    // Members are built in this order and destroyed in reverse: the application exists before the
    // widget, and the widget goes before the context. Reordering them would break both.
    QApplication& application = app();  // before any widget
    rt::RuntimeContext context_;  // fresh per test; outlives the widget
    rt::PlayerWidget widget;
    RecordingRoot* root = nullptr;
};

// Every stage pixel (x, y) of the enlarged screen in the picture, unscaled, from the top-left corner.
void expectStageAt(const QImage& image, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(image.pixel(x, y), RecordingRoot::pixel(x / RecordingRoot::kZoom, y / RecordingRoot::kZoom))
                << "stage pixel " << x << "," << y;
}

TEST_F(PlayerWidgetTest, ALargerWidgetShowsTheStageTopLeftAndTheBackgroundBeyond) {
    EXPECT_EQ(widget.sizeHint(), QSize(8, 6));
    const QImage image = grab(20, 11);
    ASSERT_EQ(image.size(), QSize(20, 11));
    // The root's 4 by 3 screen at zoom 2 covers 8 by 6 pixels; the loop below checks the rest of
    // the 20 by 11 picture.
    expectStageAt(image, 8, 6);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 20; ++x)
            if (x >= 8 || y >= 6) {
                ASSERT_EQ(image.pixel(x, y), kBackground) << x << "," << y;
            }
}

TEST_F(PlayerWidgetTest, ASmallerWidgetCutsTheStageOffWithoutScaling) {
    // Five columns at zoom 2 end in the middle of a screen pixel: column 4 shows the left half of
    // screen column 2. A picture scaled to fit would differ here.
    const QImage image = grab(5, 3);
    ASSERT_EQ(image.size(), QSize(5, 3));
    expectStageAt(image, 5, 3);
}

TEST_F(PlayerWidgetTest, LeftButtonAndPointerMovesReachTheStageInStagePixels) {
    const QPointF at(7, 5);
    // After the position the arguments are the button that caused the event and then the buttons
    // held. A release therefore names the left button but holds none.
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent right(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // The right button goes in between the left press and release, so if it were passed on there
    // would be four events and the release would not be the third.
    for (QMouseEvent* e : {&move, &press, &right, &release}) QApplication::sendEvent(&widget, e);

    using Type = rt::Stage::EventType;
    ASSERT_EQ(root->received.size(), 3u);  // the right button is not the stage's
    EXPECT_EQ(root->received[0].type, Type::MouseMove);
    EXPECT_EQ(root->received[1].type, Type::MouseDown);
    EXPECT_EQ(root->received[2].type, Type::MouseUp);
    for (const auto& r : root->received) {
        EXPECT_EQ(r.event.stageX, 7);
        EXPECT_EQ(r.event.stageY, 5);
    }
    EXPECT_EQ(widget.stage()->mouseX(), 7);
}

TEST_F(PlayerWidgetTest, KeysReachTheStageWithTheRuntimeCodes) {
    QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
    QKeyEvent zeroUp(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, "0");
    // A key without a runtime code, which maps to 0; it must send no event, so two remain of the
    // three.
    QKeyEvent unknown(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::NoModifier);
    for (QKeyEvent* e : {&zero, &unknown, &zeroUp}) QApplication::sendEvent(&widget, e);
    ASSERT_EQ(root->received.size(), 2u);
    EXPECT_EQ(root->received[0].type, rt::Stage::EventType::KeyDown);
    EXPECT_EQ(root->received[0].event.keyCode, rt::Key::Zero);
    EXPECT_EQ(root->received[1].type, rt::Stage::EventType::KeyUp);
}

// The same Qt key can give different codes: minus and plus depend on the keypad modifier.
// Different keys can also share a code, as the equals key without shift and plus with shift do. A
// key the runtime does not know gives 0.
TEST(KeyCodesTest, QtKeysMapToTheRuntimeNumbering) {
    const struct {
        int qt;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_0, Qt::NoModifier, rt::Key::Zero},
        {Qt::Key_Minus, Qt::NoModifier, rt::Key::Minus},
        {Qt::Key_Plus, Qt::ShiftModifier, rt::Key::Plus},
        {Qt::Key_Equal, Qt::NoModifier, rt::Key::Plus},
        {Qt::Key_Minus, Qt::KeypadModifier, rt::Key::NumpadMinus},
        {Qt::Key_Plus, Qt::KeypadModifier, rt::Key::NumpadPlus},
        {Qt::Key_QuoteLeft, Qt::NoModifier, rt::Key::Backquote},
        {Qt::Key_Backslash, Qt::NoModifier, rt::Key::Backslash},
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::KeyCodes::fromQt(c.qt, c.modifiers), c.code) << std::hex << c.qt;
}

TEST_F(PlayerWidgetTest, RealTimeRunsStepsUntilTheWindowLosesFocus) {
    processEventsFor(250);
    EXPECT_GT(root->steps, 0) << "a quarter second of frames ran no step";
    EXPECT_GT(root->renders, 1);

    send(QEvent::WindowDeactivate);
    EXPECT_TRUE(widget.isPaused());
    EXPECT_FALSE(widget.stage()->focused());
    // Read after the deactivation, so that steps run before the pause do not count against it.
    const int stepsAtPause = root->steps;
    processEventsFor(250);
    EXPECT_EQ(root->steps, stepsAtPause);

    send(QEvent::WindowActivate);
    EXPECT_FALSE(widget.isPaused());
    EXPECT_TRUE(widget.stage()->focused());
    processEventsFor(250);
    // Time has to move again after activation; being marked as not paused would not be enough.
    EXPECT_GT(root->steps, stepsAtPause);
}

TEST_F(PlayerWidgetTest, AChangeAfterFramesOfAnUnchangedPictureShowsAtTheNextFrame) {
    processEventsFor(150);  // frames of the same picture, not presented again
    const int rendersBefore = root->renders;
    // Writes into the root's picture without telling the widget, which has to notice the change by
    // itself at a later frame. Screen pixel (3, 2) covers columns 6 and 7 of rows 4 and 5 at zoom
    // 2.
    root->canvas().setPixel32(3, 2, 0xFFFFFFFF);
    processEventsFor(150);
    ASSERT_GT(root->renders, rendersBefore);
    const QImage image = grab(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb want = x / 2 == 3 && y / 2 == 2 ? 0xFFFFFFFF : RecordingRoot::pixel(x / 2, y / 2);
            ASSERT_EQ(image.pixel(x, y), want) << x << "," << y;
        }
}

TEST_F(PlayerWidgetTest, ASoundStartedBeforeTheAudioDeviceOpensPlaysOnInRealTime) {
    rt::AudioMixer& mixer = context_.mixer();
    ASSERT_TRUE(mixer.hasOutput()) << "a sound of the first step needs an output before the first frame";
    // Far longer than the 350 ms this test waits, so if the channel is no longer playing it was
    // cut off and did not simply end.
    const auto sound = rt::Sound::fromSamples(std::vector<float>(std::size_t(2 * rt::Sound::kSampleRate) * 2, 0.25f), "long");
    const std::shared_ptr<rt::SoundChannel> channel = mixer.play(sound, 1.0, false);
    ASSERT_TRUE(channel);
    processEventsFor(150);  // the first frames: the device is opened (none here: silent for good)
    ASSERT_TRUE(mixer.hasOutput());
    // Remembered after the device has been dealt with. A position that grows from here shows that
    // the same channel is still being consumed, where isPlaying() alone could be true of a stalled
    // one.
    const std::size_t atOpen = channel->position();
    EXPECT_GT(atOpen, 0u);
    processEventsFor(200);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_GT(channel->position(), atOpen) << "the sound stopped when the device was opened";
    EXPECT_TRUE(mixer.startedLog().empty()) << "the player keeps no log of started sounds";
}

// The window lives until the process ends: its output is ended (the device's stream faded out)
// when the program is about to quit, not left to be cut off with the process.
TEST_F(PlayerWidgetTest, TheOutputEndsWhenTheProgramIsAboutToQuit) {
    rt::AudioMixer& mixer = context_.mixer();
    processEventsFor(100);  // the first frames open the device (none here: the silent output)
    ASSERT_TRUE(mixer.hasOutput());
    // The timer fires only once exec() is running; calling quit() before that would have no effect
    // and exec() would not return.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    EXPECT_FALSE(mixer.hasOutput());
}

TEST_F(PlayerWidgetTest, PausingDrawsOneFrameOfTheRootAndPaintsNothingOverIt) {
    const QImage running = grab(12, 8);
    // Counted after the grab, and no event loop runs until the end of the test, so frames from the
    // timer cannot add to the number.
    const int rendersBefore = root->renders;
    send(QEvent::WindowDeactivate);
    EXPECT_EQ(root->renders, rendersBefore + 1) << "the root draws its paused picture";
    EXPECT_EQ(grab(12, 8), running) << "the notice is the root's; the player adds nothing";
    // The widget is paused already, so a second deactivation must not draw another frame.
    send(QEvent::WindowDeactivate);
    EXPECT_EQ(root->renders, rendersBefore + 1);
}

TEST_F(PlayerWidgetTest, WindowKeysSwitchFullscreenAndCloseWithoutReachingTheStage) {
    widget.resize(8, 6);
    widget.show();
    // Each press goes through the widget's own key handling. The sequence enters fullscreen with
    // F11 and leaves with Escape, then enters with Alt+Return and leaves with F11, so both ways in
    // and both ways out are covered.
    auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&widget, &event);
    };
    press(Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(widget.isFullScreen());
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(widget.isFullScreen());
    press(Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(widget.isFullScreen());
    press(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(widget.isFullScreen());
    EXPECT_TRUE(root->received.empty()) << "the game saw a window key";

    press(Qt::Key_Escape, Qt::NoModifier);  // not fullscreen: the game's key
    ASSERT_EQ(root->received.size(), 1u);
    EXPECT_EQ(root->received[0].event.keyCode, 27);

    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(widget.isVisible()) << "Ctrl+Q closes the window";
    // Still the one Escape from before: closing with Ctrl+Q must not reach the stage either.
    EXPECT_EQ(root->received.size(), 1u);
}

TEST_F(PlayerWidgetTest, InFullscreenThePointerIsMappedThroughTheZoomAndOffset) {
    widget.showFullScreen();
    ASSERT_TRUE(widget.isFullScreen());
    // The size of the screen differs between machines, so the expected zoom and offset are
    // computed from the widget's actual size and not written down.
    const rt::Viewport view =
        rt::Viewport::fitted({RecordingRoot::kWidth, RecordingRoot::kHeight}, RecordingRoot::kZoom, widget.size());
    // The middle of logical pixel (3, 1) on the screen, and where the stage has it at zoom 2.
    const QPointF at = QPointF(view.offset()) + QPointF(3.5, 1.5) * view.zoom();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    ASSERT_EQ(root->received.size(), 1u);
    // The stage counts in pixels at the root's own zoom, whatever the zoom on the screen: 3.5 * 2
    // = 7 and 1.5 * 2 = 3.
    EXPECT_DOUBLE_EQ(root->received[0].event.stageX, 7);
    EXPECT_DOUBLE_EQ(root->received[0].event.stageY, 3);

    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The first and the last device pixel of the enlarged pixel (3, 1) must have its colour. At a
    // zoom of 5, for example, the last one lies 4 further right and down.
    const QPoint corner = view.offset() + QPoint(3, 1) * view.zoom();
    EXPECT_EQ(image.pixel(corner), RecordingRoot::pixel(3, 1));
    EXPECT_EQ(image.pixel(corner + QPoint(view.zoom() - 1, view.zoom() - 1)), RecordingRoot::pixel(3, 1));
}

TEST_F(PlayerWidgetTest, AMessageReplacesTheStage) {
    auto& mixer = rt::AudioMixer::instance();
    // Looped, so it cannot run out by itself: no active voice afterwards means that showMessage()
    // stopped it. It is started first because the root that holds the sound is gone after the
    // message.
    mixer.play(root->clickSound, 1.0, true);
    widget.showMessage("This movie cannot be played: the file is damaged");
    EXPECT_EQ(widget.root(), nullptr);
    EXPECT_EQ(widget.stage(), nullptr);
    EXPECT_EQ(mixer.activeVoices(), 0u);
    const QImage image = grab(400, 100);
    int text = 0;
    // Counts pixels that are not background instead of comparing letters, since fonts differ
    // between machines.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) text += image.pixel(x, y) != kBackground;
    EXPECT_GT(text, 50) << "no message drawn";
    EXPECT_EQ(image.pixel(0, 0), kBackground);
}

}  // namespace
