#include "WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <QWindow>

#include "ResourceIconEngine.h"

namespace launcher {

void WindowIcon::set() {
    QApplication::setWindowIcon(
        QIcon(new ResourceIconEngine(QStringLiteral(":/icons/icon-%1.png"), {16, 24, 32, 48, 64, 128, 256})));
}

void WindowIcon::setOnceShown(QWidget* window) {
    QWindow* watched = window->windowHandle();
    if (!watched) {
        set();
        return;
    }
    new WindowIcon(window, watched);
}

WindowIcon::WindowIcon(QWidget* window, QWindow* watched) : QObject(window) { watched->installEventFilter(this); }

bool WindowIcon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // Queued: the exposure is painted and flushed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                set();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace launcher
