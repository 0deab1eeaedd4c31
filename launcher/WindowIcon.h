#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace launcher {

// The program's window icon: every drawn size, handed to the window system. Making those
// pictures and sending them takes about a tenth of the time to the first picture, so the player
// window gets its icon only once its first picture is up: `setOnceShown` waits for the window's
// first exposure and sets the icon once that picture is painted and sent and the events posted
// meanwhile are delivered. A window not exposed by then (started minimised or on another
// desktop) gets its icon all the same after `kLatestMs`.
class WindowIcon : public QObject {
public:
    static constexpr int kLatestMs = 1000;

    // Sets the application's icon now: every window without an icon of its own shows it.
    static void set();
    // Sets the application's icon right after `window` (shown, so with its native window) is
    // first painted, or after kLatestMs. The waiting object is a child of `window`.
    static void setOnceShown(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr QEvent::Type kSetNow = QEvent::User;

    WindowIcon(QWidget* window, QWindow* watched);
    // Asks for the icon to be set once the events posted before are delivered (only once).
    void setSoon();

    QPointer<QWindow> watched_;
    bool asked_ = false;
};

}  // namespace launcher
