/*
 * Turns key events into states that last for whole logic steps. Events set a key's current value
 * (2 just pressed, 1 held, -1 just released, 0 up), and update() ages it once per step. Queries by
 * name go through codeOf to the code the events were stored under.
 */
#include "kit/FlxKeyboard.h"

#include "runtime/Stage.h"

namespace kit {

int FlxKeyboard::codeOf(const std::string& name) {
    static const std::map<std::string, int> named = {
        {"SPACE", 32},      {"ENTER", 13},    {"ESCAPE", 27},          {"SHIFT", 16},
        {"CONTROL", 17},    {"LEFT", 37},     {"UP", 38},              {"RIGHT", 39},
        {"DOWN", 40},       {"MINUS", rt::Key::Minus}, {"PLUS", rt::Key::Plus},
        {"BACKQUOTE", rt::Key::Backquote}, {"BACKSLASH", rt::Key::Backslash},
        {"ZERO", 48}, {"ONE", 49}, {"TWO", 50}, {"THREE", 51}, {"FOUR", 52},
        {"FIVE", 53}, {"SIX", 54}, {"SEVEN", 55}, {"EIGHT", 56}, {"NINE", 57}};
    // Capital letters serve as their own key codes; a lower-case name falls through to -1.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
    const auto it = named.find(name);
    return it == named.end() ? -1 : it->second;
}

int FlxKeyboard::state(const std::string& name) const {
    const auto it = keys_.find(codeOf(name));
    return it == keys_.end() ? 0 : it->second.current;
}

void FlxKeyboard::handleKeyDown(int keyCode) {
    KeyState& k = keys_[keyCode];
    k.current = k.current > 0 ? 1 : 2;
}

void FlxKeyboard::handleKeyUp(int keyCode) {
    KeyState& k = keys_[keyCode];
    // A release counts only if the key was known to be down, so letting go of a key after reset()
    // gives 0.
    k.current = k.current > 0 ? -1 : 0;
}

void FlxKeyboard::update() {
    for (auto& [code, k] : keys_) {
        // A press sets 2; the first update only copies it to last, so that step sees it, and the
        // second finds 2 in both and turns it into 1.
        if (k.last == -1 && k.current == -1)
            k.current = 0;
        else if (k.last == 2 && k.current == 2)
            k.current = 1;
        k.last = k.current;
    }
}

}  // namespace kit
