/*
 * Starts Xvfb and then openbox as child processes. The constructor does all the work and blocks
 * until both are usable or one has failed, leaving the reason in why_. The temporary folder
 * carries the display number from the server back to this object and also serves as openbox's
 * home.
 */
#include "ManagedDisplay.h"

#include <QFile>
#include <QThread>

#include "X11Windows.h"

namespace launchertest {

namespace {
constexpr int kWaitMs = 20000;
}  // namespace

ManagedDisplay::ManagedDisplay(QSize screen) {
    if (!folder_.isValid()) {
        why_ = "no temporary folder";
        return;
    }
    if (startServer(screen) && startWindowManager()) return;
    // startServer() may already have filled display_ when the window manager fails, and a
    // non-empty display_ means that both run.
    display_.clear();
}

ManagedDisplay::~ManagedDisplay() {
    // The window manager goes first, while its server is still there. Each process gets five
    // seconds to end by itself before it is killed.
    for (QProcess* p : {&windowManager_, &server_})
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
}

bool ManagedDisplay::startServer(QSize screen) {
    // The server picks a free display itself and writes its number to descriptor 3.
    const QString numberFile = folder_.filePath("display");
    const QString geometry = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    server_.setProgram("sh");
    // The second "sh" becomes $0 and numberFile becomes $1, so the path needs no quoting inside
    // the script. With exec the server takes over the shell's process, so terminate() and state()
    // act on Xvfb itself.
    server_.setArguments({"-c", "exec Xvfb -displayfd 3 -screen 0 " + geometry + " -nolisten tcp 3>\"$1\"", "sh",
                          numberFile});
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());  // it reports the displays it found taken
    server_.start();
    if (!server_.waitForStarted(kWaitMs)) {
        why_ = "Xvfb did not start";
        return false;
    }
    for (int tries = 0; tries < kWaitMs / 50; ++tries) {
        QFile file(numberFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray number = file.readLine().trimmed();
            // The shell creates the file before the server writes to it, so an empty file means
            // "not yet". A line "99" gives ":99".
            if (!number.isEmpty()) {
                display_ = ":" + QString::fromLatin1(number);
                return true;
            }
        }
        if (server_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    why_ = "Xvfb gave no display number";
    return false;
}

bool ManagedDisplay::startWindowManager() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("HOME", folder_.path());  // openbox reads and writes nothing of the user's
    windowManager_.setProcessEnvironment(env);
    windowManager_.setProgram("openbox");
    windowManager_.setArguments({"--sm-disable"});
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start();
    if (!windowManager_.waitForStarted(kWaitMs)) {
        why_ = "openbox did not start";
        return false;
    }
    // A started process need not manage windows yet, so a short-lived connection waits for its
    // announcement on the root window.
    X11Windows windows(display_.toStdString());
    if (windows.isOpen() && windows.waitForWindowManager(kWaitMs)) return true;
    why_ = "openbox did not take the display";
    return false;
}

}  // namespace launchertest
