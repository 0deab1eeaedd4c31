/*
 * Holds the browser key mapping to the Qt one, so that a movie sees the same key codes in both
 * players. A table pairs the two descriptions of one key and both mappings must agree on it;
 * separate tests then pin some codes to fixed constants and check names that must give no code.
 */
#include <gtest/gtest.h>

#include "player/KeyCodes.h"
#include "runtime/Stage.h"
#include "web/DomKeyCodes.h"

namespace {

struct SameKey {
    int qtKey;
    // The keypad modifier is what tells a keypad digit from the same digit in the main row, as
    // location 3 does on the DOM side.
    Qt::KeyboardModifiers qtModifiers;
    const char* domKey;
    // DOM numbering: 0 is a key with one place, 1 the left and 2 the right of a pair, 3 the
    // numeric keypad.
    int domLocation;
};

// Each key as Qt reports it and as a page's KeyboardEvent reports it (key, location).
const SameKey kKeys[] = {
    {Qt::Key_0, {}, "0", 0},
    {Qt::Key_7, {}, "7", 0},
    {Qt::Key_0, Qt::KeypadModifier, "0", 3},
    {Qt::Key_9, Qt::KeypadModifier, "9", 3},
    {Qt::Key_A, {}, "a", 0},
    {Qt::Key_A, Qt::ShiftModifier, "A", 0},
    {Qt::Key_M, {}, "m", 0},
    {Qt::Key_Z, {}, "z", 0},
    {Qt::Key_F1, {}, "F1", 0},
    {Qt::Key_F12, {}, "F12", 0},
    {Qt::Key_Minus, {}, "-", 0},
    {Qt::Key_Underscore, Qt::ShiftModifier, "_", 0},
    {Qt::Key_Minus, Qt::KeypadModifier, "-", 3},
    {Qt::Key_Plus, Qt::ShiftModifier, "+", 0},
    {Qt::Key_Equal, {}, "=", 0},
    {Qt::Key_Plus, Qt::KeypadModifier, "+", 3},
    {Qt::Key_QuoteLeft, {}, "`", 0},
    {Qt::Key_AsciiTilde, Qt::ShiftModifier, "~", 0},
    {Qt::Key_Backslash, {}, "\\", 0},
    {Qt::Key_Bar, Qt::ShiftModifier, "|", 0},
    {Qt::Key_Backspace, {}, "Backspace", 0},
    {Qt::Key_Tab, {}, "Tab", 0},
    {Qt::Key_Return, {}, "Enter", 0},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter", 3},
    {Qt::Key_Shift, {}, "Shift", 1},
    {Qt::Key_Control, {}, "Control", 2},
    {Qt::Key_Alt, {}, "Alt", 1},
    {Qt::Key_Escape, {}, "Escape", 0},
    {Qt::Key_Space, {}, " ", 0},
    {Qt::Key_Left, {}, "ArrowLeft", 0},
    {Qt::Key_Up, {}, "ArrowUp", 0},
    {Qt::Key_Right, {}, "ArrowRight", 0},
    {Qt::Key_Down, {}, "ArrowDown", 0},
    {Qt::Key_Delete, {}, "Delete", 0},
    // Keys neither player gives the stage.
    {Qt::Key_F13, {}, "F13", 0},
    {Qt::Key_Exclam, Qt::ShiftModifier, "!", 0},
    {Qt::Key_Home, {}, "Home", 0},
    {Qt::Key_CapsLock, {}, "CapsLock", 0},
};

TEST(DomKeyCodesTest, EveryKeyGetsTheCodeTheQtPlayerGivesIt) {
    for (const SameKey& k : kKeys) {
        SCOPED_TRACE(k.domKey);
        EXPECT_EQ(rt::DomKeyCodes::fromDom(k.domKey, k.domLocation), rt::KeyCodes::fromQt(k.qtKey, k.qtModifiers));
    }
}

// Comparing the two mappings would also pass if both gave 0 for a key, so these codes are checked
// against the constants themselves.
TEST(DomKeyCodesTest, FrameworkKeysHaveTheirCodes) {
    EXPECT_EQ(rt::DomKeyCodes::fromDom("0", 0), rt::Key::Zero);
    EXPECT_EQ(rt::DomKeyCodes::fromDom("-", 0), rt::Key::Minus);
    EXPECT_EQ(rt::DomKeyCodes::fromDom("+", 0), rt::Key::Plus);
    EXPECT_EQ(rt::DomKeyCodes::fromDom("`", 0), rt::Key::Backquote);
    EXPECT_EQ(rt::DomKeyCodes::fromDom("\\", 0), rt::Key::Backslash);
}

// 0 means no code. A name must match as a whole: "F1x" and "ArrowLeftX" begin like real keys, "F0"
// and "F123" lie outside the function keys, and "é" is one character but two bytes in UTF-8.
TEST(DomKeyCodesTest, MalformedNamesHaveNoCode) {
    for (const char* key : {"", "F0", "F1x", "F123", "Fx", "é", "Unidentified", "ArrowLeftX"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(rt::DomKeyCodes::fromDom(key, 0), 0);
    }
}

}  // namespace
