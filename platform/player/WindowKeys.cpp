/*
 * Matches a key press against the window shortcuts and applies it to the window at once, telling
 * the caller whether it was consumed.
 */
#include "WindowKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace rt {

bool WindowKeys::handle(QWidget& window, const QKeyEvent& event) {
    const int key = event.key();
    // Keypad Enter carries KeypadModifier, which would make the exact comparisons with AltModifier
    // below fail.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool toggle = (key == Qt::Key_F11 && modifiers == Qt::NoModifier) ||
                        ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::AltModifier);
    if (toggle) {
        // A held key repeats: only its first press switches.
        if (!event.isAutoRepeat()) {
            if (window.isFullScreen()) window.showNormal();
            else window.showFullScreen();
        }
        // Repeats are consumed too, though they switch nothing.
        return true;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && window.isFullScreen()) {
        window.showNormal();
        return true;
    }
    if (key == Qt::Key_Q && modifiers == Qt::ControlModifier) {
        window.close();
        return true;
    }
    return false;
}

}  // namespace rt
