/*
 * Runs a countdown that show restarts and update drains; while it is above zero, draw paints the
 * panel from the volume and mute flag as they stand at that moment.
 */
#include "kit/VolumeTray.h"

#include <cmath>

#include "kit/FlxCamera.h"
#include "kit/FlxG.h"

namespace kit {

VolumeTray::VolumeTray() : label_(0, 0, kWidth, "VOLUME") { label_.setFormat("", 8, 0xFFFFFF, "center"); }

void VolumeTray::show() { timer_ = kShowSeconds; }

void VolumeTray::update() {
    if (timer_ > 0) timer_ -= FlxG::elapsed;
}

// lround rounds halves away from zero, so a volume of 0.25 lights 3 bars.
int VolumeTray::litBars() { return FlxG::mute ? 0 : int(std::lround(FlxG::volume * 10)); }

void VolumeTray::draw(FlxCamera& camera) {
    if (!visible()) return;
    const int left = (camera.buffer.width() - kWidth) / 2;
    camera.drawRect({left, 0, kWidth, kHeight}, 0x7F000000);
    const int lit = litBars();
    constexpr int kBarWidth = 4, kGap = 2;
    // The bars span 10 * 4 + 9 * 2 = 58 pixels, which leaves 11 on either side of the 80.
    const int barsLeft = left + (kWidth - (10 * kBarWidth + 9 * kGap)) / 2;
    for (int i = 0; i < 10; ++i) {
        const int barHeight = 2 + i;
        const std::uint32_t colour = i < lit ? 0xFFFFFFFF : 0x7FFFFFFF;
        camera.drawRect({barsLeft + i * (kBarWidth + kGap), kHeight - 4 - barHeight, kBarWidth, barHeight},
                        colour);
    }
    label_.x = left;
    label_.y = 1;
    label_.draw();
}

}  // namespace kit
