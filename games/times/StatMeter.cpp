/*
 * Turns a value and its change into strokes on a transparent surface laid over the dial picture,
 * with the value and the name as centred texts. Each setValue wipes the surface and redraws it, so
 * no stroke carries over from the call before. Needle and fan both take their angles from
 * getAngleForValue, so the fan ends exactly at the needle.
 */
#include "times/StatMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "times/Assets.h"
#include "times/Const.h"

namespace times {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kNeedleColor = 0xFF000000;
constexpr std::uint32_t kRiseColor = 0xFF00FF00;
constexpr std::uint32_t kFallColor = 0xFFFF0000;
constexpr int kFanLines = 10;
constexpr int kTextWidth = 42;
// Needle pivot and length in the surface's own coordinates.
constexpr double kPivotX = StatMeter::kSize / 2.0;
constexpr double kPivotY = 23;
constexpr double kRadius = StatMeter::kSize / 2.0 - 10;

}  // namespace

StatMeter::StatMeter(double x, double y, const std::string& name)
    : kit::FlxSprite(x, y, Assets::statMeter),
      subObjects(std::make_shared<kit::FlxGroup>()),
      needle(std::make_shared<kit::FlxSprite>(x - 1, y - 1)),
      valueText(std::make_shared<kit::FlxText>(x + 4, y + 24, kTextWidth)),
      nameText(std::make_shared<kit::FlxText>(x + 4, y + 34, kTextWidth, name)) {
    needle->makeGraphic(kSize, kSize, 0);
    valueText->setFormat("FEED", 8, kWhite, "center");
    nameText->setFormat("", 8, kWhite, "center");
    subObjects->add(needle);
    subObjects->add(valueText);
    subObjects->add(nameText);
}

double StatMeter::getAngleForValue(int value) {
    // The cast keeps the fraction: half of statMax gives -pi/2 + pi/4 = -pi/4, halfway between up
    // and right.
    return -std::numbers::pi / 2 + (double(value) / Const::statMax) * (std::numbers::pi / 2);
}

void StatMeter::setValue(int value, int change) {
    valueText->setText(std::to_string(value));
    needle->fill(0);
    const auto ray = [this](double angle, std::uint32_t color) {
        needle->drawLine(kPivotX, kPivotY, kPivotX + kRadius * std::cos(angle), kPivotY + kRadius * std::sin(angle),
                         color, 2);
    };
    if (change != 0) {
        // value - change is the previous value. A fall of 20 to 30 sweeps from 30 to 50, so a0 is
        // the smaller angle for a rise and a fall alike.
        const double a0 = getAngleForValue(std::min(value - change, value));
        const double a1 = getAngleForValue(std::max(value - change, value));
        const std::uint32_t color = change > 0 ? kRiseColor : kFallColor;
        for (int i = 0; i < kFanLines; ++i) ray(a0 + (a1 - a0) * i / (kFanLines - 1), color);
    }
    // Drawn last, so that the needle covers the fan's edge.
    ray(getAngleForValue(value), kNeedleColor);
}

}  // namespace times
