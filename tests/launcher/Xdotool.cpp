/*
 * Runs one xdotool command to its end, with DISPLAY changed only in the child's environment.
 */
#include "Xdotool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace launchertest {

bool Xdotool::run(const QString& display, const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    xdotool.setProcessEnvironment(env);
    xdotool.start("xdotool", arguments);
    // A program that cannot start, takes over 20 seconds, crashes or exits non-zero gives false.
    return xdotool.waitForFinished(20000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

}  // namespace launchertest
