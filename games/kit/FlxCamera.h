#pragma once
#include <cstdint>
#include <functional>

#include "runtime/BitmapData.h"

namespace kit {

// The logical screen: the buffer sprites draw into (presented enlarged by zoom) and its fade.
class FlxCamera {
public:
    FlxCamera(int width, int height, int zoom);

    rt::BitmapData buffer;
    int zoom;

    void fill(std::uint32_t color);
    // Paints a rectangle blended over the buffer (0xAARRGGBB).
    void drawRect(const rt::IntRect& rect, std::uint32_t color);
    void fade(std::uint32_t color, double duration, std::function<void()> onComplete, bool force);
    // Advances the effects by FlxG::elapsed; a fade that completes calls its callback once.
    void update();
    // Covers the buffer with the effects.
    void drawFX();
    void stopFX();
    bool fading() const { return fadeAlpha_ > 0; }

private:
    std::uint32_t fadeColor_ = 0;
    double fadeDuration_ = 0;
    double fadeAlpha_ = 0;
    std::function<void()> fadeComplete_;
};

}  // namespace kit
