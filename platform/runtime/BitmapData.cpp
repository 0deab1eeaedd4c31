#include "BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "PixelOps.h"

namespace rt {
namespace {

IntRect intersect(const IntRect& a, const IntRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where along a row the sample coordinate u0 + k * du lies in [0, size): the k range [lo, hi).
// The range is first estimated, then its ends are checked with the very expression the span
// loop evaluates, so that every k inside samples a valid pixel (u0 + k * du is monotonic in k).
void sampleRange(double u0, double du, int size, int& lo, int& hi) {
    auto inside = [&](int k) {
        const double u = u0 + k * du;
        return u >= 0 && u < size;
    };
    if (du == 0) {
        if (!inside(0)) hi = lo;
        return;
    }
    double kA = (0 - u0) / du, kB = (size - u0) / du;
    if (kA > kB) std::swap(kA, kB);
    const double from = std::max<double>(lo, std::floor(kA)), to = std::min<double>(hi, std::ceil(kB) + 1);
    if (from >= to) {
        hi = lo;
        return;
    }
    int a = static_cast<int>(from), b = static_cast<int>(to);
    while (a < b && !inside(a)) ++a;
    while (b > a && !inside(b - 1)) --b;
    lo = a;
    hi = b;
}

// Weighs four premultiplied pixels by fractions wx, wy in 1/256: p00 (left top) to p11, rounded once.
std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                       std::uint32_t wx, std::uint32_t wy) {
    const std::uint32_t w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy, w11 = wx * wy;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t c = ((p00 >> shift) & 0xFF) * w00 + ((p10 >> shift) & 0xFF) * w10 +
                                ((p01 >> shift) & 0xFF) * w01 + ((p11 >> shift) & 0xFF) * w11;
        out |= ((c + 32768) >> 16) << shift;
    }
    return out;
}

// The span loop of draw(): inverse-maps each destination pixel of `area` to the source and
// combines the sample with `Blend`. Nearest sampling reads the source pixel under the mapped
// centre; bilinear sampling weighs the four around it.
template <class Blend, bool kTint, bool kSmooth>
void drawSpans(BitmapData& dst, const BitmapData& src, const Matrix& inv, const pixel::Tint& tint,
               const IntRect& area) {
    const int sw = src.width(), sh = src.height();
    for (int y = area.y; y < area.bottom(); ++y) {
        const double cx = area.x + 0.5, cy = y + 0.5;
        const double u0 = inv.a * cx + inv.c * cy + inv.tx;
        const double v0 = inv.b * cx + inv.d * cy + inv.ty;
        int lo = 0, hi = area.width;
        sampleRange(u0, inv.a, sw, lo, hi);
        sampleRange(v0, inv.b, sh, lo, hi);
        std::uint32_t* out = dst.scanLine(y) + area.x;
        for (int k = lo; k < hi; ++k) {
            const double u = u0 + k * inv.a, v = v0 + k * inv.b;
            std::uint32_t s;
            if constexpr (kSmooth) {
                const double fu = u - 0.5, fv = v - 0.5;
                const int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
                const auto wx = static_cast<std::uint32_t>((fu - x0) * 256), wy = static_cast<std::uint32_t>((fv - y0) * 256);
                auto at = [&](int x, int yy) {
                    return src.scanLine(std::clamp(yy, 0, sh - 1))[std::clamp(x, 0, sw - 1)];
                };
                s = bilinear(at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1), wx, wy);
            } else {
                s = src.scanLine(static_cast<int>(v))[static_cast<int>(u)];
            }
            if (s == 0) continue;  // a clear source pixel changes nothing in any mode
            if constexpr (kTint) s = tint.apply(s);
            out[k] = Blend::apply(s, out[k]);
        }
    }
}

template <class Blend>
void drawWithBlend(BitmapData& dst, const BitmapData& src, const Matrix& inv, const pixel::Tint& tint,
                   const IntRect& area, bool smoothing) {
    const bool tinted = !tint.isIdentity();
    if (smoothing) {
        if (tinted) drawSpans<Blend, true, true>(dst, src, inv, tint, area);
        else drawSpans<Blend, false, true>(dst, src, inv, tint, area);
    } else {
        if (tinted) drawSpans<Blend, true, false>(dst, src, inv, tint, area);
        else drawSpans<Blend, false, false>(dst, src, inv, tint, area);
    }
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, pixel::premultiply(fill));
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
    const IntRect r = intersect(rect, {0, 0, width_, height_});
    const std::uint32_t p = pixel::premultiply(argb);
    for (int y = r.y; y < r.bottom(); ++y) std::fill_n(scanLine(y) + r.x, r.width, p);
}

void BitmapData::copyPixels(const BitmapData& src, const IntRect& srcRect, int destX, int destY,
                            bool mergeAlpha) {
    // Clip the source rectangle to src, then the destination to this bitmap, moving both together.
    IntRect s = intersect(srcRect, {0, 0, src.width_, src.height_});
    destX += s.x - srcRect.x;
    destY += s.y - srcRect.y;
    const IntRect d = intersect({destX, destY, s.width, s.height}, {0, 0, width_, height_});
    if (d.isEmpty()) return;
    s.x += d.x - destX;
    s.y += d.y - destY;
    for (int row = 0; row < d.height; ++row) {
        const std::uint32_t* in = src.scanLine(s.y + row) + s.x;
        std::uint32_t* out = scanLine(d.y + row) + d.x;
        if (!mergeAlpha) {
            std::memmove(out, in, sizeof(std::uint32_t) * d.width);
        } else {
            for (int i = 0; i < d.width; ++i) out[i] = pixel::over(in[i], out[i]);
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
    const std::optional<Matrix> inv = matrix.inverted();
    if (!inv) return;

    // The destination pixels that can be touched: the bounds of the transformed source.
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (const Point corner : {Point{0, 0}, Point{double(src.width_), 0}, Point{0, double(src.height_)},
                               Point{double(src.width_), double(src.height_)}}) {
        const Point p = matrix.transformPoint(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return;
    const double lim = 4.0 * kMaxSide;
    IntRect area;
    area.x = static_cast<int>(std::floor(std::clamp(minX, -lim, lim)));
    area.y = static_cast<int>(std::floor(std::clamp(minY, -lim, lim)));
    area.width = static_cast<int>(std::ceil(std::clamp(maxX, -lim, lim))) - area.x;
    area.height = static_cast<int>(std::ceil(std::clamp(maxY, -lim, lim))) - area.y;
    area = intersect(area, {0, 0, width_, height_});
    if (clip) area = intersect(area, *clip);
    if (area.isEmpty()) return;

    const pixel::Tint tint = pixel::Tint::from(colour);
    if (tint.a == 0) return;
    switch (blend) {
    case BlendMode::Normal: drawWithBlend<pixel::NormalBlend>(*this, src, *inv, tint, area, smoothing); break;
    case BlendMode::Screen: drawWithBlend<pixel::ScreenBlend>(*this, src, *inv, tint, area, smoothing); break;
    case BlendMode::Multiply: drawWithBlend<pixel::MultiplyBlend>(*this, src, *inv, tint, area, smoothing); break;
    case BlendMode::Overlay: drawWithBlend<pixel::OverlayBlend>(*this, src, *inv, tint, area, smoothing); break;
    }
}

void BitmapData::drawLine(int x0, int y0, int x1, int y1, std::uint32_t argb) {
    // Bresenham; each end point is painted over what is there, pixels outside are skipped.
    const std::uint32_t p = pixel::premultiply(argb);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x0 >= 0 && y0 >= 0 && x0 < width_ && y0 < height_) scanLine(y0)[x0] = pixel::over(p, scanLine(y0)[x0]);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += stepX;
        if (e2 <= dx) err += dx, y0 += stepY;
    }
}

BitmapData BitmapData::copyRect(const IntRect& rect) const {
    BitmapData out(rect.width, rect.height);
    out.copyPixels(*this, rect, 0, 0);
    return out;
}

}  // namespace rt
