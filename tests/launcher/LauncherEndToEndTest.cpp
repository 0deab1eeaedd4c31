// The real launcher programs under the X server of the test run (E2E_DISPLAY), driven and closed
// the way a person and a window manager do.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

#include "E2eSandbox.h"
#include "X11Windows.h"
#include "Xdotool.h"

namespace {

using launchertest::E2eSandbox;
using launchertest::X11Windows;
using launchertest::Xdotool;

// The upper limit of a single wait, not a fixed pause.
constexpr int kWaitMs = 20000;
// Has no alpha byte, so pixels are masked with 0xFFFFFF before they are compared with it.
const QRgb kSky = 0x87CEEB;  // the test game's ground colour above the grass

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder but shares the display, where windows are found by
// title. A launcher left running would therefore turn up in the next test's search, which is why
// every process started is kept in processes_ for TearDown.
class LauncherEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        display_ = sandbox_.display();
        // The skip returns from SetUp and keeps the test body from running, so no connection is
        // tried with an empty display name.
        if (display_.isEmpty()) GTEST_SKIP() << "E2E_DISPLAY is not set: no X server for end-to-end tests";
        x_ = &sandbox_.windows();
        ASSERT_TRUE(x_->isOpen()) << "cannot open display " << display_.toStdString();
        ASSERT_TRUE(sandbox_.ready());
    }

    void TearDown() override {
        for (auto& p : processes_)
            if (p->state() != QProcess::NotRunning) {
                // Reached when a test stopped early. A killed launcher cannot remove its movie;
                // the file then goes with the sandbox's temporary folder.
                p->kill();
                p->waitForFinished(5000);
            }
    }

    // Where the launcher puts its movie when TMPDIR is the sandbox's folder, so it only fits
    // launchers started with that folder.
    QString moviePath() const { return sandbox_.tempPath() + "/LauncherTest.swf"; }

    QProcess& start(const char* program, const QString& tmpdir, const QStringList& unset = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = sandbox_.launcherEnvironment(tmpdir);
        // Done after the sandbox has filled the environment, so that a variable it sets itself,
        // such as XDG_RUNTIME_DIR, can be taken out again.
        for (const QString& name : unset) env.remove(name);
        process->setProcessEnvironment(env);
        process->setProgram(QString::fromUtf8(program));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this method
        // must return a process.
        EXPECT_TRUE(process->waitForStarted(kWaitMs)) << program;
        processes_.push_back(std::move(process));
        // The reference stays valid when more launchers are started: the vector may move its
        // pointers, but the processes stay where they are.
        return *processes_.back();
    }

    // Exit code of a process that must end by itself within the wait.
    static int exitCodeOf(QProcess& process) {
        // Both negative results lie outside the 0 to 255 a program can return, so a failed check
        // tells a timeout (-1000) from a crash or a deadly signal (-2000).
        if (!process.waitForFinished(kWaitMs)) return -1000;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
    }

    // A key press the way a person dismisses a box: focus it, press Return.
    void pressReturn(X11Windows::Window window) {
        // windowfocus sets the input focus directly, so it needs no window manager, unlike
        // windowactivate.
        ASSERT_TRUE(Xdotool::run(display_, {"windowfocus", QString::number(window), "key", "Return"})) << "xdotool failed";
    }

    // True when within the wait the window shows the test game and two grabs some frames apart differ.
    bool showsGamePlaying(X11Windows::Window window) {
        // Tries up to 40 times with 250 ms between the two grabs, about 10 seconds in all plus the
        // time of the grabs. The sky in the corner tells that it is the test game, the difference
        // between the grabs that it moves; a still picture of the game never passes. A null grab
        // is sorted out before its pixel is read.
        for (int tries = 0; tries < 40; ++tries) {
            QImage first = x_->grab(window);
            QThread::msleep(250);
            QImage second = x_->grab(window);
            if (!first.isNull() && (first.pixel(2, 2) & 0xFFFFFF) == kSky && first != second) return true;
        }
        return false;
    }

    // True when some pixels of the window differ from its corner's colour: a message is drawn.
    static bool showsText(const QImage& image) {
        // One differing pixel is enough. The corner pixel has to exist and to lie outside the
        // message, so the image must be at least 3 x 3.
        const QRgb ground = image.pixel(2, 2);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != ground) return true;
        return false;
    }

    QString display_;
    // Points to the connection shared by all tests; not owned here.
    X11Windows* x_ = nullptr;
    E2eSandbox sandbox_;
    // Declared after sandbox_ and so destroyed before it: the processes are gone when the
    // temporary folder is removed.
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(LauncherEndToEnd, NormalRunOpensTheConfiguredWindowAndCleansUpOnClose) {
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs);
    ASSERT_EQ(windows.size(), 1u) << "no player window";
    EXPECT_EQ(x_->clientSize(windows[0]), QSize(320, 200));
    // Compared while the launcher runs, since closing it removes the file.
    EXPECT_EQ(readAll(moviePath()), readAll(PACKED_MOVIE)) << "the extracted movie differs from the packed one";
    EXPECT_TRUE(showsGamePlaying(windows[0]));
    x_->grab(windows[0]).save(QString::fromUtf8(SCREENSHOT_DIR) + "/launcher_normal_run.png");

    // Larger window: the stage stays at the top-left corner at its size, the background beyond it.
    x_->resize(windows[0], 400, 260);
    // Leaves time for the window to be drawn at its new size.
    QThread::msleep(300);
    QImage resized = x_->grab(windows[0]);
    EXPECT_EQ(resized.pixel(2, 2) & 0xFFFFFF, kSky);
    // The point (390, 250) is inside the 400 x 260 window but beyond the 320 x 200 stage, so it
    // shows the white background; a stretched stage would cover it.
    EXPECT_EQ(resized.pixel(390, 250) & 0xFFFFFF, 0xFFFFFFu);

    x_->requestClose(windows[0]);
    EXPECT_EQ(exitCodeOf(launcher), 0);
    EXPECT_FALSE(QFile::exists(moviePath())) << "movie file left behind";
}

// The window manager gets every size of the drawn icon, each as it was drawn (none scaled from
// another size). The icon follows the window's first picture.
TEST_F(LauncherEndToEnd, TheWindowCarriesEverySizeOfTheIcon) {
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs);
    ASSERT_EQ(windows.size(), 1u) << "no player window";
    const std::vector<QImage> icons = x_->waitForIcons(windows[0], kWaitMs);
    // In the order in which the icons are expected, smallest first, as each is compared by its
    // index.
    const QList<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    ASSERT_EQ(icons.size(), std::size_t(sizes.size()));
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QImage drawn(QString::fromUtf8(ICON_DIR) + QString("/icon-%1.png").arg(sizes[i]));
        ASSERT_FALSE(drawn.isNull()) << sizes[i];
        // QImage compares unequal when the formats differ, so the drawn file is brought to ARGB32
        // first.
        EXPECT_EQ(icons[std::size_t(i)], drawn.convertToFormat(QImage::Format_ARGB32)) << sizes[i];
    }
    x_->requestClose(windows[0]);
    EXPECT_EQ(exitCodeOf(launcher), 0);
}

TEST_F(LauncherEndToEnd, ExistingFileIsLoadedAsItIsAndNotReplaced) {
    // Another movie under the test movie's name: it names a document class this program lacks.
    QByteArray other = readAll(STRANGER_MOVIE);
    ASSERT_FALSE(other.isEmpty());
    {
        // The block closes the file, which writes out its buffered bytes before the launcher looks
        // at it.
        QFile f(moviePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs);
    ASSERT_EQ(windows.size(), 1u);
    // Shows that the launcher did not write its own movie over the file; the picture below shows
    // which of the two it used.
    EXPECT_EQ(readAll(moviePath()), other);
    QThread::msleep(300);
    QImage shown = x_->grab(windows[0]);
    EXPECT_NE(shown.pixel(2, 2) & 0xFFFFFF, kSky) << "played the embedded movie, not the file found";
    x_->requestClose(windows[0]);
    EXPECT_EQ(exitCodeOf(launcher), 0);
}

TEST_F(LauncherEndToEnd, TwoLaunchersShareTheFileAndTheFirstToEndDeletesIt) {
    QProcess& first = start(LAUNCHER_APP, sandbox_.tempPath());
    // The first window is awaited before the second launcher starts, so that the second finds the
    // movie already extracted.
    ASSERT_EQ(x_->waitFor("Launcher Test", kWaitMs).size(), 1u);
    QByteArray extracted = readAll(moviePath());
    QProcess& second = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs, 2);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(readAll(moviePath()), extracted);

    // Close the second one: it deletes the file while the first still plays.
    x_->requestClose(windows[1]);
    int secondCode = -1;
    QProcess* ended = nullptr;
    for (int i = 0; i < 200 && !ended; ++i) {
        // The position of a window in the list does not tell which process owns it, so both are
        // asked in turn. With two waits of 50 ms a round, 200 rounds come to about 20 seconds, the
        // same limit as kWaitMs.
        for (QProcess* p : {&first, &second})
            if (p->waitForFinished(50)) ended = p;
    }
    ASSERT_NE(ended, nullptr) << "closing a window ended no launcher";
    secondCode = ended->exitStatus() == QProcess::NormalExit ? ended->exitCode() : -2000;
    EXPECT_EQ(secondCode, 0);
    EXPECT_FALSE(QFile::exists(moviePath()));
    auto left = x_->find("Launcher Test");
    ASSERT_EQ(left.size(), 1u);
    // The launcher that is left goes on playing although its movie file is gone.
    EXPECT_TRUE(showsGamePlaying(left[0]));

    x_->requestClose(left[0]);
    QProcess& other = ended == &first ? second : first;
    // Its file was deleted by the other launcher, and ending without one to remove still counts as
    // a normal end.
    EXPECT_EQ(exitCodeOf(other), 0);
}

TEST_F(LauncherEndToEnd, UnwritableTemporaryFolderReportsExtractionFailure) {
    // Running as root, permissions do not stop a write: a folder below a regular file cannot exist.
    QFile blocker(sandbox_.tempPath() + "/plain-file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The temporary folder named here would lie below a regular file, so neither it nor the movie
    // can be created.
    QProcess& launcher = start(LAUNCHER_APP, blocker.fileName() + "/tmp");
    auto boxes = x_->waitFor("ERROR", kWaitMs);
    ASSERT_EQ(boxes.size(), 1u) << "no ERROR box";
    EXPECT_TRUE(x_->find("Launcher Test").empty()) << "a player window appeared";
    pressReturn(boxes[0]);
    // Exit code 1 stands for a failed extraction; a missing player control ends with 2.
    EXPECT_EQ(exitCodeOf(launcher), 1);
    EXPECT_TRUE(x_->find("Launcher Test").empty());
    // An empty folder name joined with "/LauncherTest.swf" would give this path at the root.
    EXPECT_FALSE(QFile::exists("/LauncherTest.swf")) << "written to the root folder";
}

TEST_F(LauncherEndToEnd, MissingTemporaryFolderWithoutRuntimeFolderWritesNothingAtTheRoot) {
    // Without XDG_RUNTIME_DIR, Qt puts its runtime folder into the temporary folder, which is the
    // root when the temporary folder is missing.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString rootRuntime = "/runtime-" + QString::fromLocal8Bit(user->pw_name);
    // With the folder there beforehand, the check at the end could not tell whether the launcher
    // made it.
    if (QFileInfo::exists(rootRuntime)) GTEST_SKIP() << rootRuntime.toStdString() << " is already there: remove it to run this test";
    // The folder "missing" is never created, and taking out XDG_RUNTIME_DIR makes Qt choose a
    // runtime folder itself.
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath() + "/missing", {"XDG_RUNTIME_DIR"});
    auto boxes = x_->waitFor("ERROR", kWaitMs);
    ASSERT_EQ(boxes.size(), 1u) << "no ERROR box";
    pressReturn(boxes[0]);
    EXPECT_EQ(exitCodeOf(launcher), 1);
    EXPECT_FALSE(QFileInfo::exists(rootRuntime)) << "a runtime folder was made at the root";
    EXPECT_FALSE(QFile::exists("/LauncherTest.swf")) << "written to the root folder";
}

TEST_F(LauncherEndToEnd, MissingPlayerControlReportsAndLeavesTheFile) {
    // The extraction comes first and works here, so unlike the failures above this one leaves a
    // movie behind, unchanged even after the launcher has ended.
    QProcess& launcher = start(LAUNCHER_NOCONTROL, sandbox_.tempPath());
    auto boxes = x_->waitFor("ERROR", kWaitMs);
    ASSERT_EQ(boxes.size(), 1u) << "no ERROR box";
    EXPECT_TRUE(x_->find("Launcher Without Player").empty());
    pressReturn(boxes[0]);
    EXPECT_EQ(exitCodeOf(launcher), 2);
    EXPECT_EQ(readAll(moviePath()), readAll(PACKED_MOVIE)) << "the extracted file should stay";
}

TEST_F(LauncherEndToEnd, MovieNamingAnUnknownClassShowsAMessageAndTheWindowStays) {
    QProcess& launcher = start(LAUNCHER_STRANGER, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Stranger", kWaitMs);
    ASSERT_EQ(windows.size(), 1u);
    // Gives the window time to draw its message before it is grabbed.
    QThread::msleep(500);
    EXPECT_EQ(launcher.state(), QProcess::Running);
    QImage shown = x_->grab(windows[0]);
    x_->grab(windows[0]).save(QString::fromUtf8(SCREENSHOT_DIR) + "/launcher_unknown_class.png");
    EXPECT_NE(shown.pixel(2, 2) & 0xFFFFFF, kSky);
    // The movie could not be played, yet closing the window still ends with 0 and removes the
    // file, as after a normal run.
    x_->requestClose(windows[0]);
    EXPECT_EQ(exitCodeOf(launcher), 0);
    EXPECT_FALSE(QFile::exists(sandbox_.tempPath() + "/LauncherStranger.swf"));
}

// Something else of the movie's name in the temporary folder: the window opens at once with a
// message instead of a stage (a named pipe once hung the launcher before any window appeared),
// and a close ends the launcher normally.
TEST_F(LauncherEndToEnd, NotARegularFileShowsAMessageInTheWindowAndNeverHangs) {
    // The function puts something other than a regular file at the path and returns whether that
    // worked.
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    // Each of these can trap a plain read: opening a pipe without a writer blocks, /dev/zero never
    // comes to an end, and a folder cannot be read as a file.
    const Case cases[] = {
        {"named_pipe", [](const QString& path) { return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0; }},
        {"device", [](const QString& path) { return QFile::link("/dev/zero", path); }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(moviePath()));
        QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
        auto windows = x_->waitFor("Launcher Test", kWaitMs);
        ASSERT_EQ(windows.size(), 1u) << "no player window";
        QThread::msleep(300);
        EXPECT_EQ(launcher.state(), QProcess::Running);
        QImage shown = x_->grab(windows[0]);
        shown.save(QString::fromUtf8(SCREENSHOT_DIR) + "/launcher_not_regular_" + c.name + ".png");
        EXPECT_NE(shown.pixel(2, 2) & 0xFFFFFF, kSky) << "played something";
        // Needed beside the colour check, which an empty window would pass as well.
        EXPECT_TRUE(showsText(shown)) << "no message in the window";
        x_->requestClose(windows[0]);
        EXPECT_EQ(exitCodeOf(launcher), 0);
        // Clears the path for the next case whatever the launcher left: remove takes the pipe or
        // the link, rmdir the folder, and the call that does not fit merely returns false.
        QFile::remove(moviePath());
        QDir().rmdir(moviePath());
        ASSERT_FALSE(QFileInfo::exists(moviePath()));
    }
}

TEST_F(LauncherEndToEnd, SymbolicLinkToAMovieFileIsPlayed) {
    const QString target = sandbox_.tempPath() + "/elsewhere.swf";
    ASSERT_TRUE(QFile::copy(PACKED_MOVIE, target));
    ASSERT_TRUE(QFile::link(target, moviePath()));
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(showsGamePlaying(windows[0]));
    x_->requestClose(windows[0]);
    EXPECT_EQ(exitCodeOf(launcher), 0);
    // Asks about the link itself. QFile::exists follows links, so it would report a link whose
    // target is gone as absent.
    EXPECT_FALSE(QFileInfo(moviePath()).isSymLink()) << "the link is left behind";
    EXPECT_TRUE(QFile::exists(target)) << "the link's target is not the launcher's file";
}

TEST_F(LauncherEndToEnd, CtrlQClosesTheWindowLikeItsCloseButton) {
    QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
    auto windows = x_->waitFor("Launcher Test", kWaitMs);
    ASSERT_EQ(windows.size(), 1u);
    // Waits until the game plays, so that the key press reaches a window that is ready for it.
    ASSERT_TRUE(showsGamePlaying(windows[0]));
    ASSERT_TRUE(Xdotool::run(display_, {"windowfocus", QString::number(windows[0]), "key", "ctrl+q"}));
    EXPECT_EQ(exitCodeOf(launcher), 0);
    EXPECT_FALSE(QFile::exists(moviePath())) << "movie file left behind";
}

TEST_F(LauncherEndToEnd, TerminationSignalsEndTheLoopNormallyAndTheFileIsRemoved) {
    const struct {
        int number;
        const char* name;
    } signals_[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    // Every round starts a new launcher in the same folder, which extracts the movie again after
    // the round before has removed it.
    for (const auto& signal : signals_) {
        SCOPED_TRACE(signal.name);
        QProcess& launcher = start(LAUNCHER_APP, sandbox_.tempPath());
        auto windows = x_->waitFor("Launcher Test", kWaitMs);
        ASSERT_EQ(windows.size(), 1u);
        // Without this, the check that the file is gone would also pass if it had never been
        // extracted.
        ASSERT_TRUE(QFile::exists(moviePath()));
        ASSERT_EQ(::kill(pid_t(launcher.processId()), signal.number), 0);
        // A signal left to its default action would end the process abnormally and give -2000
        // here, so 0 shows that the launcher handled it and left its loop.
        EXPECT_EQ(exitCodeOf(launcher), 0) << "a signal ends the program like a closed window";
        EXPECT_FALSE(QFile::exists(moviePath())) << "movie file left behind";
    }
}

}  // namespace
