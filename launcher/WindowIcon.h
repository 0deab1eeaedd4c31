#pragma once
#include <QEvent>
#include <QObject>

class QWidget;
class QWindow;

namespace launcher {

// The program's window icon: every drawn size, handed to the window system. Making those
// pictures and sending them takes about a tenth of the time to the first picture, so the player
// window gets its icon only once its first picture is up: `setOnceShown` waits for the window's
// first exposure and sets the icon once that picture is painted and sent and the events posted
// meanwhile are delivered.
class WindowIcon : public QObject {
public:
    // Sets the application's icon now: every window without an icon of its own shows it.
    static void set();
    // Sets the application's icon right after `window` (shown, so with its native window) is
    // first painted. The waiting object is a child of `window`.
    static void setOnceShown(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr QEvent::Type kSetNow = QEvent::User;

    WindowIcon(QWidget* window, QWindow* watched);
};

}  // namespace launcher
