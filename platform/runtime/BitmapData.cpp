#include "BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "BitmapDrawer.h"
#include "BresenhamLine.h"
#include "PixelOps.h"
#include "PixelRuns.h"

namespace rt {

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, pixel::premultiply(fill));
    solid_ = true;
}

std::uint64_t BitmapData::generation() const {
    static std::atomic<std::uint64_t> last{0};
    if (changed_) {
        generation_ = last.fetch_add(1, std::memory_order_relaxed) + 1;
        changed_ = false;
    }
    return generation_;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixel::unpremultiply(scanLine(y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    scanLine(y)[x] = pixel::premultiply(argb);
}

void BitmapData::fillRect(const IntRect& rect, std::uint32_t argb) {
    const IntRect r = rect.intersected({0, 0, width_, height_});
    if (!r.isEmpty()) fillPremultiplied(r, pixel::premultiply(argb));
}

void BitmapData::fillPremultiplied(const IntRect& r, std::uint32_t p) {
    // One row is filled; the others copy it (a block copy is much faster than a fill loop).
    std::uint32_t* first = scanLine(r.y) + r.x;
    std::fill_n(first, r.width, p);
    for (int y = r.y + 1; y < r.bottom(); ++y) std::memcpy(scanLine(y) + r.x, first, sizeof(std::uint32_t) * r.width);
    solid_ = r.width == width_ && r.height == height_;
}

void BitmapData::copyPixels(const BitmapData& src, const IntRect& srcRect, int destX, int destY,
                            bool mergeAlpha) {
    // Clip the source rectangle to src, then the destination to this bitmap, moving both together.
    IntRect s = srcRect.intersected({0, 0, src.width_, src.height_});
    destX += s.x - srcRect.x;
    destY += s.y - srcRect.y;
    const IntRect d = IntRect{destX, destY, s.width, s.height}.intersected({0, 0, width_, height_});
    if (d.isEmpty()) return;
    s.x += d.x - destX;
    s.y += d.y - destY;
    // Copied from a bitmap of one colour: a fill with that colour (all of this bitmap's own pixels
    // are that colour too when the copy covers it whole).
    if (const std::optional<std::uint32_t> colour = src.solidColour(); colour && !mergeAlpha) {
        fillPremultiplied(d, *colour);
        return;
    }
    // A large picture laid over again unchanged (a backdrop) goes by its runs: its opaque parts
    // copied whole, its clear parts skipped.
    const PixelRuns* runs = mergeAlpha && &src != this ? PixelRuns::known(src) : nullptr;
    for (int row = 0; row < d.height; ++row) {
        const std::uint32_t* in = src.scanLine(s.y + row) + s.x;
        std::uint32_t* out = scanLine(d.y + row) + d.x;
        if (runs) {
            runs->blendRow(src, s.y + row, s.x, s.x + d.width, out);
        } else if (!mergeAlpha) {
            std::memmove(out, in, sizeof(std::uint32_t) * d.width);
        } else if (&src == this) {  // overlapping rows: pixel by pixel, as they are reached
            for (int i = 0; i < d.width; ++i) out[i] = pixel::over(in[i], out[i]);
        } else {
            pixel::NormalBlend::span(in, out, d.width);
        }
    }
}

void BitmapData::draw(const BitmapData& src, const Matrix& matrix, const ColorTransform& colour,
                      BlendMode blend, const IntRect* clip, bool smoothing) {
    if (src.isNull() || isNull()) return;
    if (&src == this) {  // drawing a bitmap into itself reads the picture as it was before
        const BitmapData before = src;
        draw(before, matrix, colour, blend, clip, smoothing);
        return;
    }
    BitmapDrawer::draw(*this, src, matrix, colour, blend, clip, smoothing);
}

void BitmapData::colorTransform(const IntRect& rect, const ColorTransform& colour) {
    const IntRect r = rect.intersected({0, 0, width_, height_});
    const pixel::Tint tint = pixel::Tint::from(colour);
    if (r.isEmpty() || tint.isIdentity()) return;
    // Every pixel of a bitmap of one colour becomes the same pixel.
    if (const std::optional<std::uint32_t> colour = solidColour(); colour && r.width == width_ && r.height == height_) {
        fillPremultiplied(r, tint.apply(*colour));
        return;
    }
    for (int y = r.y; y < r.bottom(); ++y) tint.applySpan(scanLine(y) + r.x, r.width);
}

void BitmapData::drawLine(int x0, int y0, int x1, int y1, std::uint32_t argb) {
    // Each point is painted over what is there, pixels outside are skipped.
    const std::uint32_t p = pixel::premultiply(argb);
    bresenhamLine(x0, y0, x1, y1, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) scanLine(y)[x] = pixel::over(p, scanLine(y)[x]);
    });
}

BitmapData BitmapData::copyRect(const IntRect& rect) const {
    BitmapData out(rect.width, rect.height);
    out.copyPixels(*this, rect, 0, 0);
    return out;
}

}  // namespace rt
