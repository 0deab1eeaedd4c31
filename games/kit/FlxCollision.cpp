/*
 * Tests one screen point by carrying it back into frame coordinates and reading a single pixel
 * there.
 */
#include "kit/FlxCollision.h"

#include <cmath>

#include "kit/FlxSprite.h"

namespace kit {

bool FlxCollision::pixelPerfectPointCheck(int x, int y, FlxSprite& target, int alphaTolerance) {
    const auto inverse = target.computeMatrix().inverted();
    if (!inverse) return false;
    // The centre of the screen pixel (x, y), in frame coordinates.
    const rt::Point p = inverse->transformPoint({x + 0.5, y + 0.5});
    // Rounds down rather than toward zero: -0.3 must become -1 and miss, while a plain cast would
    // give 0 and hit the first column.
    const int fx = static_cast<int>(std::floor(p.x));
    const int fy = static_cast<int>(std::floor(p.y));
    const rt::BitmapData& frame = target.framePixels();
    if (fx < 0 || fy < 0 || fx >= frame.width() || fy >= frame.height()) return false;
    return int(frame.getPixel32(fx, fy) >> 24) >= alphaTolerance;
}

}  // namespace kit
