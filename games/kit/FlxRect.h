#pragma once

namespace kit {

// An axis-aligned rectangle in logical pixels.
struct FlxRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }

    // Strict: rectangles that only touch along an edge do not overlap.
    bool overlaps(const FlxRect& other) const {
        return other.right() > left() && other.left() < right() && other.bottom() > top() &&
               other.top() < bottom();
    }
};

}  // namespace kit
