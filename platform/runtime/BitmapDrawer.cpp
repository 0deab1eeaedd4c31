#include "BitmapDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelOps.h"

namespace rt {
namespace {

// The destination pixels that can be touched: the bounds of the transformed source, clipped.
IntRect touchedArea(const BitmapData& dst, const BitmapData& src, const Matrix& matrix, const IntRect* clip) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const Point corner : {Point{0, 0}, Point{double(src.width()), 0}, Point{0, double(src.height())},
                               Point{double(src.width()), double(src.height())}}) {
        const Point p = matrix.transformPoint(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return {};
    const double lim = 4.0 * BitmapData::kMaxSide;
    IntRect area;
    area.x = static_cast<int>(std::floor(std::clamp(minX, -lim, lim)));
    area.y = static_cast<int>(std::floor(std::clamp(minY, -lim, lim)));
    area.width = static_cast<int>(std::ceil(std::clamp(maxX, -lim, lim))) - area.x;
    area.height = static_cast<int>(std::ceil(std::clamp(maxY, -lim, lim))) - area.y;
    area = area.intersected({0, 0, dst.width(), dst.height()});
    return clip ? area.intersected(*clip) : area;
}

// Sample positions are fixed point with 16 fraction bits, so that stepping along a row is an
// integer add and the "centre maps inside" rule is decided exactly by the same integers that
// pick the sample.
constexpr double kOne = 65536.0;

// floor(x) for |x| well inside the int64 range.
std::int64_t floorToInt(double x) {
    const auto i = static_cast<std::int64_t>(x);
    return i - (x < static_cast<double>(i));
}

// The first k in [lo - 1, hi + 1] at which p0 + k * dp has crossed `edge`: p >= edge when
// rising (dp > 0), p < edge when falling. `guess` is the crossing in floating point, (edge - p0) / dp;
// its ceiling is settled with the exact integer test (it is rarely off).
template <bool kRising>
int firstCrossing(std::int64_t p0, std::int64_t dp, std::int64_t edge, double guess, int lo, int hi) {
    auto crossed = [&](int k) {
        const std::int64_t p = p0 + k * dp;
        return kRising ? p >= edge : p < edge;
    };
    // ceil(guess), kept inside the row
    int k = static_cast<int>(-floorToInt(-std::min<double>(std::max<double>(guess, lo - 1), hi + 1)));
    while (k > lo - 1 && crossed(k - 1)) --k;
    while (k < hi + 1 && !crossed(k)) ++k;
    return k;
}

// Narrows [lo, hi) to the k with p0 + k * dp in [0, limit). `inverse` is 1 / dp.
void sampleRange(std::int64_t p0, std::int64_t dp, double inverse, std::int64_t limit, int& lo, int& hi) {
    if (dp == 0) {
        if (p0 < 0 || p0 >= limit) hi = lo;
        return;
    }
    // Rising: inside from crossing 0 until crossing limit; falling: from below limit until below 0.
    int a, b;
    if (dp > 0) {
        a = firstCrossing<true>(p0, dp, 0, double(-p0) * inverse, lo, hi);
        b = firstCrossing<true>(p0, dp, limit, double(limit - p0) * inverse, lo, hi);
    } else {
        a = firstCrossing<false>(p0, dp, limit, double(limit - p0) * inverse, lo, hi);
        b = firstCrossing<false>(p0, dp, 0, double(-p0) * inverse, lo, hi);
    }
    lo = std::max(lo, a);
    hi = std::max(lo, std::min(hi, b));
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

// Nearest sampling of n pixels from fixed-point position (uf, vf) stepping (duf, dvf); every
// position lies inside the source (see sampleRange).
void sampleNearest(const BitmapData& src, std::int64_t uf, std::int64_t vf, std::int64_t duf, std::int64_t dvf,
                   int n, std::uint32_t* out) {
    if (dvf == 0) {
        const std::uint32_t* row = src.scanLine(static_cast<int>(vf >> 16));
        for (int i = 0; i < n; ++i, uf += duf) out[i] = row[uf >> 16];
        return;
    }
    const std::uint32_t* base = src.pixels();
    const std::size_t stride = static_cast<std::size_t>(src.width());
    for (int i = 0; i < n; ++i, uf += duf, vf += dvf) out[i] = base[static_cast<std::size_t>(vf >> 16) * stride + (uf >> 16)];
}

void sampleBilinear(const BitmapData& src, double u, double v, double du, double dv, int n, std::uint32_t* out) {
    const int sw = src.width(), sh = src.height();
    auto at = [&](int x, int y) { return src.scanLine(std::clamp(y, 0, sh - 1))[std::clamp(x, 0, sw - 1)]; };
    for (int i = 0; i < n; ++i) {
        const double fu = u + i * du - 0.5, fv = v + i * dv - 0.5;
        const int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
        const auto wx = static_cast<std::uint32_t>((fu - x0) * 256), wy = static_cast<std::uint32_t>((fv - y0) * 256);
        out[i] = bilinear(at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1), wx, wy);
    }
}

template <class Blend>
void drawRows(BitmapData& dst, const BitmapData& src, const Matrix& inv, const pixel::Tint& tint,
              const IntRect& area, bool smoothing) {
    thread_local std::vector<std::uint32_t> span;
    span.resize(static_cast<std::size_t>(area.width));
    const bool tinted = !tint.isIdentity();
    const std::int64_t duf = floorToInt(inv.a * kOne + 0.5), dvf = floorToInt(inv.b * kOne + 0.5);
    const double duInverse = duf ? 1.0 / static_cast<double>(duf) : 0, dvInverse = dvf ? 1.0 / static_cast<double>(dvf) : 0;
    const std::int64_t uLimit = static_cast<std::int64_t>(src.width()) << 16, vLimit = static_cast<std::int64_t>(src.height()) << 16;
    // A whole-pixel shift reads source rows as they are.
    const bool shiftOnly = !smoothing && !tinted && inv.a == 1 && inv.b == 0 && inv.c == 0 && inv.d == 1 &&
                           inv.tx == std::floor(inv.tx) && inv.ty == std::floor(inv.ty);
    for (int y = area.y; y < area.bottom(); ++y) {
        // The source position of the centre of the row's first pixel.
        const double cx = area.x + 0.5, cy = y + 0.5;
        const std::int64_t uf0 = floorToInt((inv.a * cx + inv.c * cy + inv.tx) * kOne + 0.5);
        const std::int64_t vf0 = floorToInt((inv.b * cx + inv.d * cy + inv.ty) * kOne + 0.5);
        int lo = 0, hi = area.width;
        sampleRange(uf0, duf, duInverse, uLimit, lo, hi);
        sampleRange(vf0, dvf, dvInverse, vLimit, lo, hi);
        const int n = hi - lo;
        if (n <= 0) continue;
        const std::int64_t uf = uf0 + lo * duf, vf = vf0 + lo * dvf;
        const std::uint32_t* samples = span.data();
        if (shiftOnly) {
            samples = src.scanLine(static_cast<int>(vf >> 16)) + (uf >> 16);
        } else if (smoothing) {
            sampleBilinear(src, uf / kOne, vf / kOne, duf / kOne, dvf / kOne, n, span.data());
        } else {
            sampleNearest(src, uf, vf, duf, dvf, n, span.data());
        }
        if (tinted) tint.applySpan(span.data(), n);
        Blend::span(samples, dst.scanLine(y) + area.x + lo, n);
    }
}

}  // namespace

void BitmapDrawer::draw(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const ColorTransform& colour,
                        BlendMode blend, const IntRect* clip, bool smoothing) {
    const std::optional<Matrix> inv = matrix.inverted();
    // Fixed-point positions bound the shrinking: a picture drawn at under a millionth of its
    // size is not drawn at all.
    if (!inv || std::abs(inv->a) > 1e6 || std::abs(inv->b) > 1e6 || std::abs(inv->c) > 1e6 || std::abs(inv->d) > 1e6)
        return;
    const IntRect area = touchedArea(dst, src, matrix, clip);
    if (area.isEmpty()) return;
    pixel::Tint tint = pixel::Tint::from(colour);
    if (tint.a == 0) return;

    // An enlarged picture is tinted once, source pixel by source pixel, instead of once per
    // destination pixel. The copy keeps its storage between draws.
    const BitmapData* source = &src;
    thread_local BitmapData tinted;
    if (!tint.isIdentity() && std::abs(matrix.determinant()) >= 1) {
        tinted = src;
        tint.applySpan(tinted.pixels(), src.width() * src.height());
        tint = {};
        source = &tinted;
    }
    switch (blend) {
    case BlendMode::Normal: drawRows<pixel::NormalBlend>(dst, *source, *inv, tint, area, smoothing); break;
    case BlendMode::Screen: drawRows<pixel::ScreenBlend>(dst, *source, *inv, tint, area, smoothing); break;
    case BlendMode::Multiply: drawRows<pixel::MultiplyBlend>(dst, *source, *inv, tint, area, smoothing); break;
    case BlendMode::Overlay: drawRows<pixel::OverlayBlend>(dst, *source, *inv, tint, area, smoothing); break;
    }
}

}  // namespace rt
