#pragma once

namespace kit {

class FlxSprite;

class FlxCollision {
public:
    // True when the screen point (x, y) falls on a pixel of the sprite's current frame whose
    // alpha is at least alphaTolerance (0..255). The point is mapped through the inverse of the
    // sprite's current transform (position, offset, origin, scale, angle), so rotated and scaled
    // sprites are tested on what they show.
    static bool pixelPerfectPointCheck(int x, int y, FlxSprite& target, int alphaTolerance = 255);
};

}  // namespace kit
