#pragma once
#include <string_view>

namespace rt {

// Maps the page's keyboard events to the runtime's key codes (the Flash numbering of Stage.h's
// Key), giving every key the code the Qt player gives it. The page reports a key as the event's
// `key` (the character or the key's name, as the keyboard layout makes it, like Qt's key) and its
// `location` (3 on the numeric keypad, like Qt's keypad modifier).
class DomKeyCodes {
public:
    static constexpr int kNumpadLocation = 3;

    // 0 for keys the runtime has no code for.
    static int fromDom(std::string_view key, int location);
};

}  // namespace rt
