#pragma once

class QKeyEvent;
class QWidget;

namespace rt {

// The keys a player expects of any game window: F11 and Alt+Enter switch between fullscreen and
// the window as it was, Escape leaves fullscreen, Ctrl+Q closes the window like its close button.
// The game never sees these presses.
class WindowKeys {
public:
    // Acts on `window` (a top-level window) and returns true when `event` is one of these keys.
    static bool handle(QWidget& window, const QKeyEvent& event);
};

}  // namespace rt
