// The two game launchers in fullscreen, on X servers of their own with a window manager (openbox)
// at laptop and desktop screen sizes: F11 or Alt+Enter fills the screen with the game at the
// largest whole zoom, centred on black; a click on a button there presses it; Escape gives the
// window back at its size; Ctrl+Q ends the program like a close, with the movie removed.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <ostream>

#include "E2eSandbox.h"
#include "ManagedDisplay.h"
#include "X11Windows.h"
#include "Xdotool.h"

namespace {

using launchertest::E2eSandbox;
using launchertest::ManagedDisplay;
using launchertest::X11Windows;
using launchertest::Xdotool;

constexpr int kWaitMs = 20000;

struct FullscreenCase {
    const char* caseName;
    const char* program;
    const char* title;
    const char* movieFileName;
    QSize logical;
    QSize screen;
    const char* enterKeys;  // xdotool's name of the keys that enter fullscreen
    int zoom;               // what the screen fits
    QPoint offset;
    QPoint button;  // the middle of the first screen's button that leaves it, logical pixels
};

void PrintTo(const FullscreenCase& c, std::ostream* out) { *out << c.caseName; }

const FullscreenCase kCases[] = {
    {"Times1366x768", TIMES_LAUNCHER, "The Varkovia Times", "VarkoviaTimes.swf", {540, 320}, {1366, 768},
     "F11", 2, {143, 64}, {270, 280}},
    {"Corvalis1366x768", CORVALIS_LAUNCHER, "Corvalis", "Corvalis.swf", {450, 380}, {1366, 768},
     "alt+Return", 2, {233, 4}, {400, 365}},
    {"Times1920x1080", TIMES_LAUNCHER, "The Varkovia Times", "VarkoviaTimes.swf", {540, 320}, {1920, 1080},
     "alt+Return", 3, {150, 60}, {270, 280}},
    {"Corvalis1920x1080", CORVALIS_LAUNCHER, "Corvalis", "Corvalis.swf", {450, 380}, {1920, 1080},
     "F11", 2, {510, 160}, {400, 365}},
};

// Share of the pixels of two pictures of one size that differ.
double shareDiffering(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return double(differing) / (double(a.width()) * a.height());
}

class Fullscreen : public testing::TestWithParam<FullscreenCase> {
protected:
    void TearDown() override {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool key(X11Windows::Window window, const char* keys) {
        return Xdotool::run(display_, {"windowactivate", "--sync", QString::number(window), "key", keys});
    }

    // Waits until the window's client area has `size`.
    bool waitForSize(X11Windows& x, X11Windows::Window window, QSize size) {
        for (int tries = 0; tries < kWaitMs / 50; ++tries) {
            if (x.clientSize(window) == size) return true;
            QThread::msleep(50);
        }
        return false;
    }

    E2eSandbox sandbox_;
    QString display_;
    QProcess process_;
};

TEST_P(Fullscreen, FillsTheScreenAtTheLargestWholeZoomAndClicksLandWhereTheyDoInTheWindow) {
    const FullscreenCase& c = GetParam();
    ASSERT_TRUE(sandbox_.ready());
    ManagedDisplay screen(c.screen);
    display_ = screen.display();
    ASSERT_FALSE(display_.isEmpty()) << screen.why().toStdString();
    X11Windows x(display_.toStdString());
    ASSERT_TRUE(x.isOpen());

    const QString extracted = sandbox_.tempPath() + "/" + c.movieFileName;
    process_.setProcessEnvironment(sandbox_.launcherEnvironment(sandbox_.tempPath(), display_));
    process_.setProgram(QString::fromUtf8(c.program));
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    ASSERT_TRUE(process_.waitForStarted(kWaitMs));
    auto windows = x.waitFor(c.title, kWaitMs);
    ASSERT_EQ(windows.size(), 1u) << "no window titled " << c.title;
    const X11Windows::Window window = windows[0];
    // The window as the window manager placed it (it may have shrunk it to fit the screen).
    QThread::msleep(1000);
    const QSize windowed = x.clientSize(window);
    const QImage windowedPicture = x.grab(window);

    ASSERT_TRUE(key(window, c.enterKeys));
    ASSERT_TRUE(waitForSize(x, window, c.screen)) << "not fullscreen with " << c.enterKeys;
    // The first frame at the new size has black in its corner (every case here has a border).
    QImage full;
    for (int tries = 0; tries < 80; ++tries) {
        full = x.grab(window);
        if (!full.isNull() && (full.pixel(0, 0) & 0xFFFFFF) == 0) break;
        QThread::msleep(250);
    }
    QThread::msleep(300);
    full = x.grab(window);
    ASSERT_EQ(full.size(), c.screen);
    full.save(QString::fromUtf8(SCREENSHOT_DIR) + "/fullscreen_" + c.caseName + ".png");

    // Black around the enlarged screen; inside, each logical pixel is a zoom x zoom block showing
    // what the window showed at zoom 2 (a few pixels may have moved on meanwhile).
    const QRect shown(c.offset, c.logical * c.zoom);
    long outsideNotBlack = 0, compared = 0, same = 0, blocksNotWhole = 0;
    for (int y = 0; y < c.screen.height(); ++y)
        for (int sx = 0; sx < c.screen.width(); ++sx)
            if (!shown.contains(sx, y)) outsideNotBlack += (full.pixel(sx, y) & 0xFFFFFF) != 0;
    for (int ly = 0; ly < c.logical.height(); ++ly)
        for (int lx = 0; lx < c.logical.width(); ++lx) {
            const QPoint corner = c.offset + QPoint(lx, ly) * c.zoom;
            const QRgb colour = full.pixel(corner) & 0xFFFFFF;
            if ((full.pixel(corner + QPoint(c.zoom - 1, c.zoom - 1)) & 0xFFFFFF) != colour) ++blocksNotWhole;
            const QRgb before = 2 * lx + 1 < windowed.width() && 2 * ly + 1 < windowed.height()
                                    ? windowedPicture.pixel(2 * lx + 1, 2 * ly + 1) & 0xFFFFFF
                                    : 0;
            if (before == 0) continue;  // not shown in the window (below the screen's edge) or black
            ++compared;
            same += before == colour;
        }
    EXPECT_EQ(outsideNotBlack, 0) << "the border is not black: wrong offset";
    EXPECT_LT(blocksNotWhole, c.logical.width() * c.logical.height() / 100) << "not whole blocks of " << c.zoom;
    ASSERT_GT(compared, 0);
    EXPECT_GT(double(same) / compared, 0.9) << "not the window's picture at zoom " << c.zoom;

    // A click on the first screen's button there leaves that screen.
    const QPoint at = c.offset + c.button * c.zoom + QPoint(c.zoom / 2, c.zoom / 2);
    ASSERT_TRUE(Xdotool::run(display_, {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    bool left = false;
    for (int tries = 0; tries < 40 && !left; ++tries) {
        QThread::msleep(250);
        left = shareDiffering(x.grab(window).copy(shown), full.copy(shown)) > 0.3;
    }
    EXPECT_TRUE(left) << "the click on the button at " << at.x() << "," << at.y() << " did not press it";
    x.grab(window).save(QString::fromUtf8(SCREENSHOT_DIR) + "/fullscreen_" + c.caseName + "_pressed.png");

    ASSERT_TRUE(key(window, "Escape"));
    EXPECT_TRUE(waitForSize(x, window, windowed)) << "Escape did not give the window back at its size";

    ASSERT_TRUE(key(window, "ctrl+q"));
    ASSERT_TRUE(process_.waitForFinished(kWaitMs)) << "Ctrl+Q did not end the launcher";
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(extracted)) << "movie file left behind";
}

INSTANTIATE_TEST_SUITE_P(BothGames, Fullscreen, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FullscreenCase>& info) { return std::string(info.param.caseName); });

}  // namespace
