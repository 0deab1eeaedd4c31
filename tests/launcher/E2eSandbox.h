#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "X11Windows.h"

namespace launchertest {

// What every end-to-end test of a launcher stands on: the application object that QProcess
// needs, the X server of the test run (E2E_DISPLAY), one connection to it shared by all tests, and
// a private temporary folder holding an owner-only runtime folder for the programs started.
class E2eSandbox {
public:
    E2eSandbox();

    // The display named by E2E_DISPLAY; empty when the run has no X server and the tests skip.
    const QString& display() const { return display_; }
    // The connection to the display, opened once per process: Xvfb refuses some connections
    // opened in quick succession.
    X11Windows& windows() const;
    // True when the temporary folder and its runtime folder were made.
    bool ready() const { return ready_; }
    QString tempPath() const { return temp_.path(); }
    // The environment a launcher runs in: the display (that of the test run unless named) through
    // xcb, TMPDIR and the runtime folder.
    QProcessEnvironment launcherEnvironment(const QString& tmpdir, const QString& display = {}) const;

private:
    QString display_;
    QTemporaryDir temp_;
    bool ready_ = false;
};

}  // namespace launchertest
