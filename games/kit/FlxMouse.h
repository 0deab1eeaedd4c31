#pragma once
#include "kit/FlxPoint.h"

namespace kit {

// The pointer: x, y in logical pixels (stage position / zoom, whole pixels), screenX, screenY
// the same on the one camera. Sampled at the start of every step, and again at a press or release
// (a pointer that jumped onto a button and pressed at once is judged where it pressed); presses
// and releases are recorded as they arrive and seen by the next step.
class FlxMouse : public FlxPoint {
public:
    int screenX = 0;
    int screenY = 0;

    bool pressed() const { return current_ > 0; }
    bool justPressed() const { return current_ == 2; }
    bool justReleased() const { return current_ == -1; }

    void handleMouseDown() { current_ = current_ > 0 ? 1 : 2; }
    void handleMouseUp() { current_ = current_ > 0 ? -1 : 0; }
    // Start of a step: samples the position and ages the press state.
    void update(double stageX, double stageY, int zoom);
    // Takes the position from a stage position, leaving the press state as it is.
    void samplePosition(double stageX, double stageY, int zoom);
    void reset() { current_ = last_ = 0; }

private:
    int current_ = 0;  // 0 up, 1 held, 2 just pressed, -1 just released
    int last_ = 0;
};

}  // namespace kit
