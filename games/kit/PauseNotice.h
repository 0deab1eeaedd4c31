#pragma once
#include "kit/FlxText.h"

namespace kit {

class FlxCamera;

// What a paused game shows over its last picture: the screen dimmed, a dark band across it with
// "Paused" and what brings the game back, in the framework's own pixel font at the logical resolution. The game pauses while
// its window has no focus, and the focus alone lets it go on.
class PauseNotice {
public:
    static constexpr std::uint32_t kDim = 0x99000000;   // over the whole screen
    static constexpr std::uint32_t kBand = 0xCC000000;  // behind the lettering, over the dimming
    static constexpr const char* kTitle = "Paused";
    static constexpr const char* kHint = "Return to this window to play on";

    explicit PauseNotice(int width);
    void draw(FlxCamera& camera);

private:
    FlxText title_;
    FlxText hint_;
};

}  // namespace kit
