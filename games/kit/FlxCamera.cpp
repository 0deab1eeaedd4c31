#include "kit/FlxCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/FlxG.h"
#include "runtime/PixelRuns.h"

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
    const bool kept = drawnStamp_ != 0 && buffer.generation() == drawnStamp_;  // the last frame, untouched
    holding_ = holdBack && kept;
    // Drawn again from the start: every call is drawn whole.
    if (!holdBack) {
        cover_ = {};
        tailSteady_ = false;
    }
    // After a frame drawn twice for a cover that did not come, a few frames are drawn without one,
    // so that calls that shift every frame cost no more than a few frames drawn twice.
    expected_ = holdBack && coverRest_ == 0 ? cover_ : Cover{};
    if (holdBack && coverRest_ > 0) --coverRest_;
    // Outside the cover's open part the last frame shows the cover and the calls after it; when
    // they come again unchanged, only the open part is drawn.
    openOnly_ = holdBack && kept && expected_.valid && tailSteady_;
}

bool FlxCamera::endFrame() {
    inFrame_ = false;
    if (holding_ && calls_.size() == lastCalls_.size()) return true;  // the last frame again
    if (holding_) {
        holding_ = false;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].source && calls_[i].source->generation() != calls_[i].stamp) broken_ = true;
            run(calls_[i], i);
        }
    }
    // The calls before the cover were drawn for a cover that did not come, or only the open part
    // was drawn and the calls after the cover were not all those of the last frame.
    if (expected_.valid && calls_.size() <= expected_.index) broken_ = true;
    if (openOnly_ && calls_.size() != lastCalls_.size()) broken_ = true;
    tailSteady_ = !broken_ && cover_.valid && steadyAfter(cover_.index);
    if (broken_ && expected_.valid) coverRest_ = kCoverRest;
    lastCalls_.swap(calls_);
    drawnStamp_ = broken_ ? 0 : buffer.generation();
    return !broken_;
}

void FlxCamera::add(const DrawCall& call) {
    if (!inFrame_) {
        drawnStamp_ = 0;
        run(call, npos);
        return;
    }
    calls_.push_back(call);
    const std::size_t at = calls_.size() - 1;
    if (expected_.valid && at == expected_.index && !(call == expected_.call)) broken_ = true;
    if (openOnly_ && at > expected_.index && (at >= lastCalls_.size() || !(lastCalls_[at] == call))) broken_ = true;
    if (!holding_) {
        run(call, at);
        return;
    }
    if (at < lastCalls_.size() && lastCalls_[at] == call) return;
    // The frame differs from here on: the calls held back are drawn first.
    holding_ = false;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].source && calls_[i].source->generation() != calls_[i].stamp) broken_ = true;
        run(calls_[i], i);
    }
}

void FlxCamera::run(const DrawCall& call, std::size_t index) {
    const rt::IntRect whole{0, 0, buffer.width(), buffer.height()};
    // Before the cover only its open part can show. (A smoothed picture is drawn whole: its samples
    // are worked out from where its drawn part starts. Drawn whole over the last frame's pixels, it
    // would blend over itself: that frame is drawn again.)
    const bool covered = expected_.valid && index != npos && (index < expected_.index || openOnly_);
    if (openOnly_ && call.kind == DrawCall::Kind::Draw && call.smoothing) broken_ = true;
    const rt::IntRect open = covered ? expected_.open : whole;
    if (open.isEmpty() && !(call.kind == DrawCall::Kind::Draw && call.smoothing)) return;
    switch (call.kind) {
    case DrawCall::Kind::Fill: buffer.fillRect(open, call.color); break;
    case DrawCall::Kind::Rect: {
        const rt::BitmapData dot(1, 1, call.color);
        const rt::IntRect& r = call.rect;
        buffer.draw(dot, rt::Matrix{double(r.width), 0, 0, double(r.height), double(r.x), double(r.y)}, {},
                    rt::BlendMode::Normal, &open);
        break;
    }
    case DrawCall::Kind::Copy: {
        const rt::IntRect to = rt::IntRect{call.rect.x, call.rect.y, call.source->width(), call.source->height()}.intersected(open);
        if (!to.isEmpty())
            buffer.copyPixels(*call.source, {to.x - call.rect.x, to.y - call.rect.y, to.width, to.height}, to.x, to.y, true);
        noteCover(call, index);
        break;
    }
    case DrawCall::Kind::Draw:
        buffer.draw(*call.source, call.matrix, {}, call.blend, call.smoothing ? nullptr : &open, call.smoothing);
        break;
    }
}

bool FlxCamera::steadyAfter(std::size_t index) const {
    if (calls_.size() != lastCalls_.size()) return false;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if ((calls_[i].kind == DrawCall::Kind::Draw && calls_[i].smoothing) || (i > index && !(calls_[i] == lastCalls_[i])))
            return false;
    return true;
}

void FlxCamera::noteCover(const DrawCall& call, std::size_t index) {
    if (index == npos) return;
    // The same copy as last frame's cover leaves the same part open.
    if (cover_.valid && cover_.index == index && cover_.call == call) return;
    const rt::PixelRuns* runs = rt::PixelRuns::found(*call.source);
    if (!runs) return;
    const int w = buffer.width(), h = buffer.height();
    int left = w, right = 0, top = h, bottom = 0;
    auto open = [&](int y, int from, int to) {
        if (from >= to) return;
        left = std::min(left, from), right = std::max(right, to);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
    };
    for (int y = 0; y < h; ++y) {
        const int row = y - call.rect.y;
        int reached = 0;  // every pixel before it is covered
        if (row >= 0 && row < runs->rows()) {
            for (const rt::PixelRuns::Run* run = runs->begin(row); run != runs->end(row); ++run) {
                if (!run->opaque) continue;
                const int from = std::clamp(call.rect.x + run->start, 0, w), to = std::clamp(call.rect.x + run->start + run->length, 0, w);
                if (from >= to) continue;
                open(y, reached, from);
                reached = std::max(reached, to);
            }
        }
        open(y, reached, w);
    }
    const rt::IntRect uncovered = left < right ? rt::IntRect{left, top, right - left, bottom - top} : rt::IntRect{};
    // The cover that leaves the least open.
    const auto area = [](const rt::IntRect& r) { return std::int64_t(r.isEmpty() ? 0 : r.width) * (r.isEmpty() ? 0 : r.height); };
    if (cover_.valid && cover_.index != index && area(cover_.open) <= area(uncovered)) return;
    cover_ = {index, call, uncovered, true};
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
