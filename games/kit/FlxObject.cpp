/*
 * Tests an object's box against points and other boxes by position and size alone; angle is
 * ignored.
 */
#include "kit/FlxObject.h"

namespace kit {

bool FlxObject::overlapsPoint(const FlxPoint& point) const {
    return point.x > x && point.x < x + width && point.y > y && point.y < y + height;
}

bool FlxObject::overlaps(const FlxObject& other) const {
    return getRect().overlaps(other.getRect());
}

}  // namespace kit
