#include "kit/FlxCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/FlxG.h"

namespace kit {

FlxCamera::FlxCamera(int width, int height, int zoom) : buffer(width, height, 0xFF000000), zoom(zoom) {}

bool FlxCamera::DrawCall::operator==(const DrawCall& o) const {
    const auto sameRect = [](const rt::IntRect& a, const rt::IntRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    const auto sameMatrix = [](const rt::Matrix& a, const rt::Matrix& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
    };
    return kind == o.kind && stamp == o.stamp && sameRect(rect, o.rect) && color == o.color &&
           sameMatrix(matrix, o.matrix) && blend == o.blend && smoothing == o.smoothing;
}

void FlxCamera::beginFrame() { beginFrame(true); }

void FlxCamera::beginFrame(bool holdBack) {
    calls_.clear();
    inFrame_ = true;
    broken_ = false;
    holding_ = holdBack && drawnStamp_ != 0 && buffer.generation() == drawnStamp_;
}

bool FlxCamera::endFrame() {
    inFrame_ = false;
    if (holding_ && calls_.size() == lastCalls_.size()) return true;  // the last frame again
    if (holding_) {
        holding_ = false;
        for (const DrawCall& call : calls_) {
            if (call.source && call.source->generation() != call.stamp) broken_ = true;
            run(call);
        }
    }
    lastCalls_.swap(calls_);
    drawnStamp_ = broken_ ? 0 : buffer.generation();
    return !broken_;
}

void FlxCamera::add(const DrawCall& call) {
    if (!inFrame_) {
        drawnStamp_ = 0;
        run(call);
        return;
    }
    calls_.push_back(call);
    if (!holding_) {
        run(call);
        return;
    }
    const std::size_t at = calls_.size() - 1;
    if (at < lastCalls_.size() && lastCalls_[at] == call) return;
    // The frame differs from here on: the calls held back are drawn first.
    holding_ = false;
    for (const DrawCall& held : calls_) {
        if (held.source && held.source->generation() != held.stamp) broken_ = true;
        run(held);
    }
}

void FlxCamera::run(const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Kind::Fill: buffer.fillRect({0, 0, buffer.width(), buffer.height()}, call.color); break;
    case DrawCall::Kind::Rect: {
        const rt::BitmapData dot(1, 1, call.color);
        const rt::IntRect& r = call.rect;
        buffer.draw(dot, rt::Matrix{double(r.width), 0, 0, double(r.height), double(r.x), double(r.y)});
        break;
    }
    case DrawCall::Kind::Copy:
        buffer.copyPixels(*call.source, {0, 0, call.source->width(), call.source->height()}, call.rect.x, call.rect.y, true);
        break;
    case DrawCall::Kind::Draw: buffer.draw(*call.source, call.matrix, {}, call.blend, nullptr, call.smoothing); break;
    }
}

void FlxCamera::fill(std::uint32_t color) { add({DrawCall::Kind::Fill, nullptr, 0, {}, color, {}, {}, false}); }

void FlxCamera::drawRect(const rt::IntRect& rect, std::uint32_t color) {
    if (rect.isEmpty() || (color >> 24) == 0) return;
    add({DrawCall::Kind::Rect, nullptr, 0, rect, color, {}, {}, false});
}

void FlxCamera::copyPixels(const rt::BitmapData& source, int x, int y) {
    add({DrawCall::Kind::Copy, &source, source.generation(), {x, y, 0, 0}, 0, {}, {}, false});
}

void FlxCamera::draw(const rt::BitmapData& source, const rt::Matrix& matrix, rt::BlendMode blend, bool smoothing) {
    add({DrawCall::Kind::Draw, &source, source.generation(), {}, 0, matrix, blend, smoothing});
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
