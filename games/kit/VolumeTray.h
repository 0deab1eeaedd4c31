#pragma once
#include "kit/FlxText.h"

namespace kit {

class FlxCamera;

// The small panel at the top of the screen that shows the global volume for a moment after the
// framework's sound keys were used: ten bars, lit up to the volume, none while muted.
class VolumeTray {
public:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 30;
    static constexpr double kShowSeconds = 1.0;

    VolumeTray();
    void show();
    // Counts the display time down by FlxG::elapsed.
    void update();
    void draw(FlxCamera& camera);
    bool visible() const { return timer_ > 0; }
    // Bars lit for the current volume and mute flag.
    static int litBars();

private:
    FlxText label_;
    double timer_ = 0;
};

}  // namespace kit
