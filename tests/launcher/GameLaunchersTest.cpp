// The two real game launchers under the X server of the test run (E2E_DISPLAY): each opens its
// window at its configured size and title, extracts its packed movie unchanged, shows the game's
// first screen, and on a window manager's close request ends with 0 and removes the movie.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <ostream>

#include "E2eSandbox.h"
#include "ScreenPicture.h"
#include "X11Windows.h"

namespace {

using launchertest::E2eSandbox;
using launchertest::shareOffBackground;
using launchertest::X11Windows;

constexpr int kWaitMs = 20000;

struct GameLauncher {
    const char* program;
    const char* packedMovie;
    const char* movieFileName;
    const char* title;
    QSize clientSize;
    const char* caseName;
    const char* logsAtStart;  // a line the game logs on its first screen, or nullptr
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const GameLauncher& launcher, std::ostream* out) { *out << launcher.caseName; }

const GameLauncher kLaunchers[] = {
    {TIMES_LAUNCHER, TIMES_MOVIE, "VarkoviaTimes.swf", "The Varkovia Times", {1080, 640}, "Times", nullptr},
    {CORVALIS_LAUNCHER, CORVALIS_MOVIE, "Corvalis.swf", "Corvalis", {900, 760}, "Corvalis", "Saboteurs:"},
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GameLauncherEndToEnd : public testing::TestWithParam<GameLauncher> {
protected:
    void SetUp() override {
        if (sandbox_.display().isEmpty()) GTEST_SKIP() << "E2E_DISPLAY is not set: no X server for end-to-end tests";
        x_ = &sandbox_.windows();
        ASSERT_TRUE(x_->isOpen()) << "cannot open display " << sandbox_.display().toStdString();
        ASSERT_TRUE(sandbox_.ready());
    }

    void TearDown() override {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // With `extra` added to the environment; standard error is kept for reading when asked.
    void start(const char* program, const QProcessEnvironment& extra = {}, bool keepErrors = false) {
        QProcessEnvironment env = sandbox_.launcherEnvironment(sandbox_.tempPath());
        env.insert(extra);
        process_.setProcessEnvironment(env);
        process_.setProgram(QString::fromUtf8(program));
        process_.setProcessChannelMode(keepErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        process_.start();
        ASSERT_TRUE(process_.waitForStarted(kWaitMs)) << program;
    }

    // The window's picture once at least 5 % of it differs from its background, or the last
    // grab when that never happens within the wait.
    QImage grabFirstScreen(X11Windows::Window window) {
        QImage picture;
        for (int tries = 0; tries < 80; ++tries) {
            picture = x_->grab(window);
            if (shareOffBackground(picture) >= 0.05) break;
            QThread::msleep(250);
        }
        return picture;
    }

    E2eSandbox sandbox_;
    X11Windows* x_ = nullptr;
    QProcess process_;
};

TEST_P(GameLauncherEndToEnd, OpensTheGameInItsWindowAndCleansUpOnClose) {
    const GameLauncher& launcher = GetParam();
    const QString extracted = sandbox_.tempPath() + "/" + launcher.movieFileName;
    start(launcher.program);
    auto windows = x_->waitFor(launcher.title, kWaitMs);
    ASSERT_EQ(windows.size(), 1u) << "no window titled " << launcher.title;
    EXPECT_EQ(x_->clientSize(windows[0]), launcher.clientSize);

    const QByteArray packed = readAll(launcher.packedMovie);
    ASSERT_FALSE(packed.isEmpty()) << launcher.packedMovie;
    EXPECT_TRUE(readAll(extracted) == packed) << "the extracted movie differs from the packed one";

    const QImage first = grabFirstScreen(windows[0]);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), launcher.clientSize);
    EXPECT_GE(shareOffBackground(first), 0.05) << "the first screen stays blank";
    first.save(QString::fromUtf8(SCREENSHOT_DIR) + "/game_launcher_" + launcher.caseName + ".png");

    x_->requestClose(windows[0]);
    ASSERT_TRUE(process_.waitForFinished(kWaitMs)) << "the launcher did not end on the close request";
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(extracted)) << "movie file left behind";
}

// The game's log stays inside the game: standard error has Qt's own lines at most (marked here by
// a message pattern), unless the log switch copies the log there.
TEST_P(GameLauncherEndToEnd, PrintsNoLineOfTheGameOnStandardErrorUnlessTheLogIsSwitchedOn) {
    const GameLauncher& launcher = GetParam();
    for (bool logSwitch : {false, true}) {
        SCOPED_TRACE(logSwitch ? "log switched on" : "a normal run");
        QProcessEnvironment extra;
        extra.insert("QT_MESSAGE_PATTERN", "Qt says: %{message}");
        if (logSwitch) extra.insert("FLX_LOG_STDERR", "1");
        start(launcher.program, extra, true);
        auto windows = x_->waitFor(launcher.title, kWaitMs);
        ASSERT_EQ(windows.size(), 1u);
        ASSERT_GE(shareOffBackground(grabFirstScreen(windows[0])), 0.05);
        x_->requestClose(windows[0]);
        ASSERT_TRUE(process_.waitForFinished(kWaitMs));
        EXPECT_EQ(process_.exitCode(), 0);
        const QString errors = QString::fromUtf8(process_.readAllStandardError());
        QStringList ownLines;
        for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("Qt says: ")) ownLines << line;
        if (!logSwitch) {
            EXPECT_TRUE(ownLines.isEmpty()) << ownLines.join('\n').toStdString();
        } else if (launcher.logsAtStart) {
            EXPECT_TRUE(ownLines.contains(launcher.logsAtStart)) << errors.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothGames, GameLauncherEndToEnd, testing::ValuesIn(kLaunchers),
                         [](const testing::TestParamInfo<GameLauncher>& info) { return std::string(info.param.caseName); });

}  // namespace
