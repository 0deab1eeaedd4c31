#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

struct StageEvent {
    double stageX = 0, stageY = 0;  // pointer position in stage pixels
    int keyCode = 0;                // key events only
};

// Key codes of the runtime (the Flash numbering).
namespace Key {
constexpr int Zero = 48, Minus = 189, Plus = 187, NumpadMinus = 109, NumpadPlus = 107,
              Backquote = 192, Backslash = 220;
}

// The stage: its size, the last pointer position and its event listeners. Listeners may be added
// and removed at any time, also from inside a listener during dispatch: a listener removed during
// a dispatch is not called afterwards, one added is called from the next dispatch on.
class Stage {
public:
    enum class EventType { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Activate, Deactivate };
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const StageEvent&)>;

    Stage(int width, int height) : width_(width), height_(height) {}

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    bool focused() const { return focused_; }
    // Losing the focus dispatches Deactivate, getting it back Activate; no event without a change.
    void setFocused(bool focused);

    ListenerId addEventListener(EventType type, Listener listener);
    void removeEventListener(ListenerId id);

    // Updates the pointer position for mouse events, then calls the listeners of that type in the
    // order they were added.
    void dispatch(EventType type, const StageEvent& event);

private:
    struct Entry {
        ListenerId id;
        EventType type;
        Listener listener;
        bool removed;
    };
    int width_, height_;
    double mouseX_ = 0, mouseY_ = 0;
    bool focused_ = true;
    ListenerId nextId_ = 1;
    std::vector<Entry> entries_;
    int dispatchDepth_ = 0;
};

}  // namespace rt
