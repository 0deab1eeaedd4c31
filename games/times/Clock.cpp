/*
 * Turns a fraction of the day into two hand angles and redraws both hands on a transparent canvas
 * at each setTime.
 */
#include "times/Clock.h"

#include <cmath>
#include <numbers>
#include <string>

namespace times {

namespace {

constexpr double kCentre = Clock::kSize / 2.0;
constexpr double kRadius = Clock::kSize / 2.0;
constexpr double kHourHandLength = 0.75 * kRadius;
// The hour hand blinks through the last quarter of the day, changing every 1/300 of the day.
constexpr double kBlinkFrom = 0.75;
constexpr int kBlinkSteps = 300;

}  // namespace

Clock::Clock(int dayNumber)
    : kit::FlxSprite(10, 30),
      dayNumberText(std::make_shared<kit::FlxText>(0, 10, 60, "Day " + std::to_string(dayNumber))) {
    makeGraphic(kSize, kSize, 0);
    dayNumberText->setFormat("", 8, 0x000000, "center");
}

std::uint32_t Clock::hourHandColor(double fraction) {
    // Even steps are red. The blink begins at step 0.75 * 300 = 225, which is odd, so the hand is
    // still black there, turns red at 226 and ends red at step 300.
    const bool redPhase = static_cast<long long>(std::floor(fraction * kBlinkSteps)) % 2 == 0;
    return fraction >= kBlinkFrom && redPhase ? kRed : kBlack;
}

void Clock::setTime(double fraction) {
    // Without this the hands of earlier calls would stay on the canvas.
    fill(0);
    // Screen y grows downwards, so pi / 2 points to 6 o'clock and growing angles turn clockwise.
    const double hourAngle = std::numbers::pi / 2 + 2 * std::numbers::pi * fraction;
    const double minuteAngle = -std::numbers::pi / 2 + 2 * std::numbers::pi * 60 * fraction;
    drawLine(kCentre, kCentre, kCentre + kHourHandLength * std::cos(hourAngle),
             kCentre + kHourHandLength * std::sin(hourAngle), hourHandColor(fraction), 2);
    drawLine(kCentre, kCentre, kCentre + kRadius * std::cos(minuteAngle), kCentre + kRadius * std::sin(minuteAngle),
             kBlack, 1);
}

}  // namespace times
