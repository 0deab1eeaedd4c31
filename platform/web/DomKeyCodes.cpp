/*
 * Finds the runtime's code for a browser key by trying a single character, then F1 to F12, then a
 * table of names, with 0 when none matches.
 */
#include "DomKeyCodes.h"

#include <array>
#include <utility>

#include "runtime/Stage.h"

namespace rt {

int DomKeyCodes::fromDom(std::string_view key, int location) {
    const bool keypad = location == kNumpadLocation;
    if (key.size() == 1) {
        const char c = key[0];
        // The "5" of the main row gives 53, its character code; on the keypad it gives 96 + 5 =
        // 101.
        if (c >= '0' && c <= '9') return keypad ? 96 + (c - '0') : c;
        // Both cases give one code, so Shift does not change the key: "a" and "A" are 65.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= 'A' && c <= 'Z') return c;
        switch (c) {
        case '-':
        case '_': return keypad ? Key::NumpadMinus : Key::Minus;
        case '+':
        case '=': return keypad ? Key::NumpadPlus : Key::Plus;
        case '`':
        case '~': return Key::Backquote;
        case '\\':
        case '|': return Key::Backslash;
        case ' ': return 32;
        default: return 0;
        }
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int n = 0;
        for (char c : key.substr(1)) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        // F1 gives 112 and F12 gives 123; F0 and F13 give 0.
        return n >= 1 && n <= 12 ? 111 + n : 0;
    }
    static constexpr std::array<std::pair<std::string_view, int>, 14> kNamed{{
        {"Backspace", 8}, {"Tab", 9}, {"Enter", 13}, {"Shift", 16}, {"Control", 17}, {"Alt", 18},
        {"Escape", 27}, {"ArrowLeft", 37}, {"ArrowUp", 38}, {"ArrowRight", 39}, {"ArrowDown", 40},
        {"Delete", 46}, {"Spacebar", 32}, {"Esc", 27},
    }};
    for (const auto& [name, code] : kNamed)
        if (name == key) return code;
    return 0;
}

}  // namespace rt
