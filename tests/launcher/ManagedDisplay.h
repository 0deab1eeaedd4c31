#pragma once
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace launchertest {

// An X server of its own with one screen of the given size and a window manager (openbox) on it,
// for what only a window manager does (fullscreen, activation). Both end with this object.
class ManagedDisplay {
public:
    explicit ManagedDisplay(QSize screen);
    ~ManagedDisplay();
    ManagedDisplay(const ManagedDisplay&) = delete;
    ManagedDisplay& operator=(const ManagedDisplay&) = delete;

    // ":N" once the server and the window manager run; empty when either did not start (why()).
    const QString& display() const { return display_; }
    const QString& why() const { return why_; }

private:
    bool startServer(QSize screen);
    bool startWindowManager();

    QTemporaryDir folder_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    QString why_;
};

}  // namespace launchertest
