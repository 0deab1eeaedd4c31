#pragma once
#include <cstdint>
#include <memory>

#include "kit/FlxSprite.h"
#include "kit/FlxText.h"

namespace times {

// The hands of the day clock, drawn every step over the clock face of the work-day background
// (centre (30, 50)), and the day caption above it.
class Clock : public kit::FlxSprite {
public:
    static constexpr int kSize = 40;
    static constexpr std::uint32_t kBlack = 0xFF000000;
    static constexpr std::uint32_t kRed = 0xFFFF0000;

    explicit Clock(int dayNumber);

    // Redraws the hands for the fraction of the day passed, 0 to 1: the hour hand turns once
    // from 6 o'clock, the minute hand sixty times from 12 o'clock. Through the last quarter of
    // the day the hour hand blinks red every 1/300 of the day; at the end it stays red.
    void setTime(double fraction);

    // Colour of the hour hand at the fraction of the day.
    static std::uint32_t hourHandColor(double fraction);

    // "Day " followed by the day number.
    std::shared_ptr<kit::FlxText> dayNumberText;
};

}  // namespace times
