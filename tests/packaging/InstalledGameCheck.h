#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

namespace packagetest {

// Starts a game installed in a Debian root (a folder to chroot into) the way its desktop entry's
// Exec line says, as a player would from the menu, on an X server without a window manager, and
// checks what a player meets: one window with the game's title at its exact client size that
// shows the game, the movie file in the root's temporary folder while it runs, and after a
// window manager's close request exit code 0 and no movie file left.
class InstalledGameCheck {
public:
    struct Expected {
        QString title;
        QSize clientSize;
        QString movieFile;  // the file name in the root's /tmp
    };

    // root: the Debian root; desktopFile: the entry's path inside the root; user: "uid:gid" the
    // game runs as, whose runtime folder /run/user/<uid> is in the root; display: the X
    // server's display name.
    InstalledGameCheck(QString root, QString desktopFile, QString user, QString display);

    // Runs the game once. True when every check passed; each check's result is in report().
    // The window's picture is saved to `shotPath` when that is not empty.
    bool run(const Expected& expected, const QString& shotPath);
    const QStringList& report() const { return report_; }

private:
    bool check(bool passed, const QString& what);

    QString root_, desktopFile_, user_, display_;
    QStringList report_;
};

}  // namespace packagetest
