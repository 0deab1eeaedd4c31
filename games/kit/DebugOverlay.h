#pragma once
#include "kit/FlxText.h"

namespace kit {

class FlxCamera;

// The developer overlay: a translucent panel over the lower part of the screen with the latest
// FlxG::log lines. Exists only when FlxG::debug was on when the game was placed on the stage.
class DebugOverlay {
public:
    static constexpr int kLines = 12;

    explicit DebugOverlay(int width);
    void toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    void draw(FlxCamera& camera);

private:
    FlxText text_;
    bool visible_ = false;
};

}  // namespace kit
