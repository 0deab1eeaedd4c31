#pragma once

namespace kit {

// A point or a pair of values (positions, scales, origins, offsets) in logical pixels.
struct FlxPoint {
    double x = 0;
    double y = 0;

    FlxPoint& make(double newX, double newY) {
        x = newX;
        y = newY;
        return *this;
    }
};

}  // namespace kit
