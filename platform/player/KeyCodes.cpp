/*
 * Translates a Qt key into a runtime key code, trying the digit, letter and function-key ranges
 * before a switch; PlayerWidget does not dispatch a key that yields 0.
 */
#include "KeyCodes.h"

#include "runtime/Stage.h"

namespace rt {

int KeyCodes::fromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Keypad 5 gives 96 + 5 = 101, while 5 in the main row keeps its Qt value, 53.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt and the runtime both use 65..90
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    // Qt reports the shifted symbol while Shift is down, so both symbols share one code and a
    // release still matches its press if Shift changed in between.
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return keypad ? Key::NumpadMinus : Key::Minus;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return keypad ? Key::NumpadPlus : Key::Plus;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return Key::Backquote;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return Key::Backslash;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

}  // namespace rt
