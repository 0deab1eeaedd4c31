/*
 * Converts stage positions to logical pixels and ages the button state once per step.
 */
#include "kit/FlxMouse.h"

#include <cmath>

namespace kit {

void FlxMouse::samplePosition(double stageX, double stageY, int zoom) {
    const double z = zoom > 0 ? zoom : 1;
    // With zoom 2, stage x 7 gives 3, and -1 gives -1, where a plain cast would give 0.
    screenX = static_cast<int>(std::floor(stageX / z));
    screenY = static_cast<int>(std::floor(stageY / z));
    x = screenX;
    y = screenY;
}

void FlxMouse::update(double stageX, double stageY, int zoom) {
    samplePosition(stageX, stageY, zoom);
    if (last_ == -1 && current_ == -1)
        current_ = 0;
    else if (last_ == 2 && current_ == 2)
        current_ = 1;
    last_ = current_;
}

}  // namespace kit
