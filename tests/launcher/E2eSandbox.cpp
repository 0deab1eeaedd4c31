/*
 * Prepares the surroundings of a launcher under test. The constructor makes the application object
 * if there is none, then reads the display name and builds the folders. The connection opens at
 * the first call of windows(), with that sandbox's display name, and later sandboxes get the same
 * one.
 */
#include "E2eSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace launchertest {

E2eSandbox::E2eSandbox() {
    // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "launcher_e2e_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals may already be gone.
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    display_ = qEnvironmentVariable("E2E_DISPLAY");
    ready_ = temp_.isValid() && QDir(temp_.path()).mkdir("runtime") &&
             QFile::setPermissions(temp_.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

X11Windows& E2eSandbox::windows() const {
    static X11Windows connection(display_.toStdString());
    return connection;
}

QProcessEnvironment E2eSandbox::launcherEnvironment(const QString& tmpdir, const QString& display) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.isEmpty() ? display_ : display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("TMPDIR", tmpdir);
    env.insert("XDG_RUNTIME_DIR", temp_.path() + "/runtime");
    return env;
}

}  // namespace launchertest
