#include "kit/FlxCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/FlxG.h"

namespace kit {

FlxCamera::FlxCamera(int width, int height, int zoom) : buffer(width, height, 0xFF000000), zoom(zoom) {}

void FlxCamera::fill(std::uint32_t color) {
    buffer.fillRect({0, 0, buffer.width(), buffer.height()}, color);
}

void FlxCamera::drawRect(const rt::IntRect& rect, std::uint32_t color) {
    if (rect.isEmpty() || (color >> 24) == 0) return;
    const rt::BitmapData dot(1, 1, color);
    buffer.draw(dot, rt::Matrix{double(rect.width), 0, 0, double(rect.height), double(rect.x), double(rect.y)});
}

void FlxCamera::fade(std::uint32_t color, double duration, std::function<void()> onComplete, bool force) {
    if (!force && fadeAlpha_ > 0) return;
    fadeColor_ = color;
    fadeDuration_ = duration > 0 ? duration : 0.000001;
    fadeAlpha_ = 0.000001;  // started, nothing visible yet
    fadeComplete_ = std::move(onComplete);
}

void FlxCamera::update() {
    if (fadeAlpha_ <= 0 || fadeAlpha_ >= 1) return;
    fadeAlpha_ += FlxG::elapsed / fadeDuration_;
    if (fadeAlpha_ >= 1) {
        fadeAlpha_ = 1;
        // Taken out first: the callback usually switches state, which stops the effects.
        std::function<void()> complete = std::exchange(fadeComplete_, nullptr);
        if (complete) complete();
    }
}

void FlxCamera::drawFX() {
    if (fadeAlpha_ <= 0) return;
    const double a = ((fadeColor_ >> 24) & 0xFF) / 255.0 * std::min(1.0, fadeAlpha_);
    const auto alpha = static_cast<std::uint32_t>(std::lround(a * 255));
    if (alpha == 0) return;
    drawRect({0, 0, buffer.width(), buffer.height()}, (alpha << 24) | (fadeColor_ & 0xFFFFFF));
}

void FlxCamera::stopFX() {
    fadeAlpha_ = 0;
    fadeComplete_ = nullptr;
}

}  // namespace kit
