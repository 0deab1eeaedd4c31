#pragma once
#include "kit/FlxBasic.h"
#include "kit/FlxPoint.h"
#include "kit/FlxRect.h"

namespace kit {

// An object with a position and a box in logical pixels, and an angle in degrees.
class FlxObject : public FlxBasic {
public:
    FlxObject(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double x;
    double y;
    double width;
    double height;
    double angle = 0;  // degrees, clockwise on screen

    // True when the point lies strictly inside the box; points on the edges are outside.
    bool overlapsPoint(const FlxPoint& point) const;
    // True when the boxes share area; boxes that only touch along an edge do not overlap.
    bool overlaps(const FlxObject& other) const;

    FlxRect getRect() const { return {x, y, width, height}; }
};

}  // namespace kit
