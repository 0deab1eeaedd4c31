#pragma once
#include <memory>
#include <string>

#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "kit/FlxText.h"

namespace times {

// A dial showing a value from -Const::statMax to +Const::statMax with a needle, and optionally
// the change from a previous value as a green (rise) or red (fall) fan under the needle. The
// screen adds the dial, then its subObjects.
class StatMeter : public kit::FlxSprite {
public:
    static constexpr int kSize = 52;

    StatMeter(double x, double y, const std::string& name);

    // Screen angle in radians (y grows downwards): 0 points up (-pi/2), +statMax right (0),
    // -statMax left (-pi). Not clamped.
    static double getAngleForValue(int value);

    // Shows the value, and the wedge between value - change and value when change is not 0.
    void setValue(int value, int change = 0);

    // Needle surface, value text, name text, in that order.
    std::shared_ptr<kit::FlxGroup> subObjects;
    // The dial's own drawing surface, one pixel up and left of the dial.
    std::shared_ptr<kit::FlxSprite> needle;
    std::shared_ptr<kit::FlxText> valueText;
    std::shared_ptr<kit::FlxText> nameText;
};

}  // namespace times
