/*
 * Plays through one start and close of an installed game and notes each result as a line of the
 * report. A failure while preparing or starting ends run() at once, since nothing after it could
 * be judged; once the game runs, failures are gathered in `passed` and the checks go on. The order
 * gives the movie checks their meaning: absent before the start, present while the window is up,
 * gone after the exit.
 */
#include "InstalledGameCheck.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "DesktopEntry.h"
#include "ScreenPicture.h"
#include "X11Windows.h"

namespace packagetest {

namespace {

// Applies separately to the start, the window and the exit, so a slow run can last well beyond 30
// seconds.
constexpr int kWaitMs = 30000;

QString sizeText(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

InstalledGameCheck::InstalledGameCheck(QString root, QString desktopFile, QString user, QString display)
    : root_(std::move(root)), desktopFile_(std::move(desktopFile)), user_(std::move(user)), display_(std::move(display)) {}

bool InstalledGameCheck::check(bool passed, const QString& what) {
    report_.append((passed ? QStringLiteral("ok      ") : QStringLiteral("FAILED  ")) + what);
    return passed;
}

bool InstalledGameCheck::run(const Expected& expected, const QString& shotPath) {
    report_.clear();
    DesktopEntry entry;
    const bool read = entry.read(root_ + desktopFile_);
    if (!check(read, read ? desktopFile_ + " runs: " + entry.command().join(' ') : entry.error())) return false;

    launchertest::X11Windows x(display_.toStdString());
    if (!check(x.isOpen(), "display " + display_ + " opened")) return false;

    const QString movie = root_ + "/tmp/" + expected.movieFile;
    // A file left from an earlier run would let the later check for its presence pass without this
    // game having written it.
    if (!check(!QFile::exists(movie), expected.movieFile + " absent before the start")) return false;

    // What a desktop login gives a program, and no more: nothing of this process's own
    // environment (offscreen platform, build paths) reaches the game.
    QProcessEnvironment env;
    env.insert("PATH", "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");
    env.insert("HOME", "/tmp");
    env.insert("LANG", "C.UTF-8");
    env.insert("DISPLAY", display_);
    // Takes the part before the colon: 1000:1000 gives /run/user/1000.
    env.insert("XDG_RUNTIME_DIR", "/run/user/" + user_.section(':', 0, 0));
    // No sound server is reached, so that no machine plays the game aloud.
    env.insert("PULSE_SERVER", "unix:/nonexistent/pulse");
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    // The program's path is looked up inside the root. A successful start proves only that chroot
    // itself ran; a program missing from the root shows up later as a missing window.
    game.start("chroot", QStringList{"--userspec=" + user_, root_} + entry.command());
    if (!check(game.waitForStarted(kWaitMs), "started in " + root_ + " as " + user_)) return false;

    const auto windows = x.waitFor(expected.title.toStdString(), kWaitMs);
    bool passed = check(windows.size() == 1, QStringLiteral("one window titled \"%1\"").arg(expected.title));
    if (passed) {
        const QSize size = x.clientSize(windows[0]);
        passed &= check(size == expected.clientSize,
                        "client size " + sizeText(size) + ", expected " + sizeText(expected.clientSize));
        passed &= check(QFile::exists(movie), expected.movieFile + " in the root's /tmp while the game runs");
        // The game's first screen: at least 5 % of the window off its background colour.
        QImage picture;
        // The first grab comes at once and up to 79 more follow 250 ms apart, so a slow first
        // screen has about 20 seconds to appear.
        for (int tries = 0; tries < 80 && launchertest::shareOffBackground(picture) < 0.05; ++tries) {
            if (tries) QThread::msleep(250);
            picture = x.grab(windows[0]);
        }
        passed &= check(launchertest::shareOffBackground(picture) >= 0.05, "the window shows the game's first screen");
        if (!shotPath.isEmpty() && !picture.isNull()) picture.save(shotPath);
        x.requestClose(windows[0]);
    }
    // Without exactly one window no close request was sent, so a game still running uses up this
    // wait and is then killed.
    if (!game.waitForFinished(kWaitMs)) {
        game.kill();
        game.waitForFinished(5000);
        return check(false, "ended after the close request");
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    passed &= check(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0,
                    QStringLiteral("exit code %1 after the close request").arg(game.exitCode()));
    passed &= check(!QFile::exists(movie), expected.movieFile + " removed at exit");
    return passed;
}

}  // namespace packagetest
