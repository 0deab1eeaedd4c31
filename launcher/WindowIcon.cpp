#include "WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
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

WindowIcon::WindowIcon(QWidget* window, QWindow* watched) : QObject(window), watched_(watched) {
    watched->installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, [this] { setSoon(); });
}

bool WindowIcon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) setSoon();
    return false;
}

void WindowIcon::setSoon() {
    if (asked_) return;
    asked_ = true;
    if (watched_) watched_->removeEventFilter(this);
    // Posted at low priority: an exposure is painted and flushed first, and what the first paint
    // posts in its turn (opening the sound device) is delivered before it.
    QCoreApplication::postEvent(this, new QEvent(kSetNow), Qt::LowEventPriority);
}

bool WindowIcon::event(QEvent* event) {
    if (event->type() != kSetNow) return QObject::event(event);
    set();
    deleteLater();
    return true;
}

}  // namespace launcher
