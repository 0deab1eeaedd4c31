#pragma once
#include <map>
#include <string>

namespace kit {

// Keys by name ("A".."Z", "ZERO".."NINE", "SPACE", "ENTER", "ESCAPE", "SHIFT", "CONTROL",
// "LEFT", "RIGHT", "UP", "DOWN", "MINUS", "PLUS", "BACKQUOTE", "BACKSLASH"), fed with the
// runtime's key codes. Unknown names are never pressed.
class FlxKeyboard {
public:
    bool pressed(const std::string& name) const { return state(name) > 0; }
    bool justPressed(const std::string& name) const { return state(name) == 2; }
    bool justReleased(const std::string& name) const { return state(name) == -1; }

    void handleKeyDown(int keyCode);
    void handleKeyUp(int keyCode);
    // Start of a step: ages the just-pressed and just-released states.
    void update();
    void reset() { keys_.clear(); }

    // The runtime key code of a name, or -1.
    static int codeOf(const std::string& name);

private:
    struct KeyState {
        int current = 0;
        int last = 0;
    };
    int state(const std::string& name) const;
    std::map<int, KeyState> keys_;
};

}  // namespace kit
