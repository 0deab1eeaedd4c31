#include "BitmapDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "NearestPieces.h"
#include "PixelOps.h"
#include "PixelRuns.h"
#include "SpriteRasterCache.h"

namespace rt {
namespace {

// The pixels the transformed source rectangle lies on: the bounds of its corners, in whole pixels.
IntRect transformedBounds(const IntRect& source, const Matrix& matrix) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double x0 = source.x, y0 = source.y, x1 = source.right(), y1 = source.bottom();
    for (const Point corner : {Point{x0, y0}, Point{x1, y0}, Point{x0, y1}, Point{x1, y1}}) {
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
    return area;
}

// The destination pixels that can be touched: the transformed bounds, clipped.
IntRect touchedArea(const BitmapData& dst, const IntRect& source, const Matrix& matrix, const IntRect* clip) {
    const IntRect area = transformedBounds(source, matrix).intersected({0, 0, dst.width(), dst.height()});
    return clip ? area.intersected(*clip) : area;
}

// Sample positions are fixed point with 32 fraction bits and exactly linear in the destination
// pixel: position(row y, pixel k) = p0 + y * perRow + k * perPixel. Stepping is an integer add,
// and the "centre maps inside" rule is decided by the same integers that pick the sample.
constexpr int kFractionBits = 32;
constexpr double kOne = 4294967296.0;

// floor(x) for |x| well inside the int64 range.
std::int64_t floorToInt(double x) {
    const auto i = static_cast<std::int64_t>(x);
    return i - (x < static_cast<double>(i));
}

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    const std::int64_t q = n / d;
    return q - ((n % d) < 0);
}

// ceil(N(y) / d) for N(y) = n0 + y * step and d > 0, kept row by row with its remainder.
class CeilTracker {
public:
    CeilTracker(std::int64_t n0, std::int64_t step, std::int64_t d) : d_(d) {
        k_ = -floorDiv(-n0, d);
        rem_ = k_ * d - n0;
        q_ = floorDiv(step, d);
        r_ = step - q_ * d;
    }
    std::int64_t value() const { return k_; }
    // Without a branch: whether the remainder wraps follows no pattern a predictor learns.
    void nextRow() {
        k_ += q_;
        rem_ -= r_;
        const std::int64_t wrapped = rem_ >> 63;  // all ones when negative
        rem_ += d_ & wrapped;
        k_ -= wrapped;
    }

private:
    std::int64_t d_, k_, rem_, q_, r_;
};

// The pixels of each row whose position along one source axis lies in [0, limit).
class AxisSpan {
public:
    AxisSpan(std::int64_t p0, std::int64_t perRow, std::int64_t perPixel, std::int64_t limit)
        : p_(p0), perRow_(perRow), limit_(limit), rising_(perPixel > 0),
          // Rising: from the first pixel at or past 0 to the first at or past limit. Falling: from
          // the first below limit to the first below 0 (p < e  <=>  k >= ceil((p0 - e + 1) / -perPixel)).
          enter_(rising_ ? -p0 : p0 - limit + 1, rising_ ? -perRow : perRow, perPixel > 0 ? perPixel : std::max<std::int64_t>(1, -perPixel)),
          leave_(rising_ ? limit - p0 : p0 + 1, rising_ ? -perRow : perRow, perPixel > 0 ? perPixel : std::max<std::int64_t>(1, -perPixel)),
          flat_(perPixel == 0) {}

    // Narrows [lo, hi) to this row's inside pixels, then moves to the next row.
    void clip(std::int64_t& lo, std::int64_t& hi) {
        if (flat_) {
            if (p_ < 0 || p_ >= limit_) hi = lo;
            p_ += perRow_;
            return;
        }
        lo = std::max(lo, enter_.value());
        hi = std::min(hi, leave_.value());
        enter_.nextRow();
        leave_.nextRow();
    }

private:
    std::int64_t p_, perRow_, limit_;
    bool rising_;
    CeilTracker enter_, leave_;
    bool flat_;
};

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
// position lies inside the source (see AxisSpan).
void sampleNearest(const BitmapData& src, std::int64_t uf, std::int64_t vf, std::int64_t duf, std::int64_t dvf,
                   int n, std::uint32_t* out) {
    if (dvf == 0) {
        const std::uint32_t* row = src.scanLine(static_cast<int>(vf >> kFractionBits));
        for (int i = 0; i < n; ++i, uf += duf) out[i] = row[uf >> kFractionBits];
        return;
    }
    const std::uint32_t* base = src.pixels();
    const std::size_t stride = static_cast<std::size_t>(src.width());
    for (int i = 0; i < n; ++i, uf += duf, vf += dvf) out[i] = base[static_cast<std::size_t>(vf >> kFractionBits) * stride + (uf >> kFractionBits)];
}

void drawNearestOver(const BitmapData& src, std::int64_t uf, std::int64_t vf, std::int64_t duf, std::int64_t dvf,
                     int n, std::uint32_t* out) {
    const std::uint32_t* base = src.pixels();
    const std::size_t stride = static_cast<std::size_t>(src.width());
    for (int i = 0; i < n; ++i, uf += duf, vf += dvf) {
        pixel::layOver(base[static_cast<std::size_t>(vf >> kFractionBits) * stride + (uf >> kFractionBits)], out[i]);
    }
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

// The smallest rectangle holding every pixel of src that is not fully clear. Rows and columns
// are scanned from the outside in and stop at the first such pixel, so an opaque picture costs
// next to nothing.
IntRect visibleBounds(const BitmapData& src) {
    const int w = src.width(), h = src.height();
    auto rowClear = [&](int y) {
        const std::uint32_t* row = src.scanLine(y);
        return std::all_of(row, row + w, [](std::uint32_t p) { return p == 0; });
    };
    int top = 0, bottom = h;
    while (top < h && rowClear(top)) ++top;
    if (top == h) return {};
    while (rowClear(bottom - 1)) --bottom;
    int left = w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = src.scanLine(y);
        for (int x = 0; x < left; ++x)
            if (row[x]) { left = x; break; }
        for (int x = w - 1; x >= right; --x)
            if (row[x]) { right = x + 1; break; }
    }
    return {left, top, right - left, bottom - top};
}

// visibleBounds of a picture, remembered by its generation: a picture drawn every frame is scanned
// once.
IntRect knownVisibleBounds(const BitmapData& src) {
    struct Known {
        std::uint64_t generation = 0;  // none is 0
        IntRect bounds;
    };
    thread_local std::array<Known, 512> known;
    const std::uint64_t generation = src.generation();
    Known& k = known[generation % known.size()];
    if (k.generation != generation) k = {generation, visibleBounds(src)};
    return k.bounds;
}

// Where a drawing lands: the matrix split into its linear part with the fractional part of its
// translation, and the whole part of its translation. Sample positions are worked out from the
// first and the destination pixel's offset from the second, so a picture moved by whole pixels
// samples exactly the same pixels, moved.
struct Placement {
    Matrix linear;  // a, b, c, d, and tx, ty in [0, 1)
    std::int64_t x = 0, y = 0;

    static std::optional<Placement> of(const Matrix& m) {
        // Beyond 2^52 a double has no fractional part; far sooner the picture is off any bitmap.
        constexpr double kFar = 4503599627370496.0;
        if (!(std::abs(m.tx) < kFar) || !(std::abs(m.ty) < kFar)) return std::nullopt;
        const double ix = std::floor(m.tx), iy = std::floor(m.ty);
        return Placement{{m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy}, std::int64_t(ix), std::int64_t(iy)};
    }
};

// Fixed-point source position of the centre of destination pixel (x, y): exactly
// base + (x - place.x) * perX + (y - place.y) * perY, or nothing when out of range.
std::optional<std::int64_t> anchored(std::int64_t base, std::int64_t perX, std::int64_t perY, const Placement& place,
                                     std::int64_t x, std::int64_t y) {
    const __int128 p = __int128(base) + __int128(x - place.x) * perX + __int128(y - place.y) * perY;
    constexpr __int128 kLimit = __int128(1) << 62;
    if (p > kLimit || p < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(p);
}

// A span loop that stores the samples as they are: the samples kept for later draws.
struct StoreSamples {
    static void span(const std::uint32_t* s, std::uint32_t* d, int n) { std::copy_n(s, n, d); }
};

// Draws the `visible` rectangle of src (pixels outside it are clear or not wanted).
template <class Blend>
void drawRows(BitmapData& dst, const BitmapData& src, const IntRect& visible, const Placement& place,
              const pixel::Tint& tint, const IntRect& area, bool smoothing) {
    const std::optional<Matrix> inverse = place.linear.inverted();
    if (!inverse) return;
    const Matrix& inv = *inverse;
    thread_local std::vector<std::uint32_t> span;
    span.resize(static_cast<std::size_t>(area.width));
    const bool tinted = !tint.isIdentity();
    auto fixed = [](double v) { return floorToInt(v * kOne + 0.5); };
    // Source position of the centre of the placement's pixel, and the steps; then of the centre of
    // the area's top-left pixel.
    const std::int64_t duX = fixed(inv.a), dvX = fixed(inv.b), duY = fixed(inv.c), dvY = fixed(inv.d);
    const std::optional<std::int64_t> u0 = anchored(fixed(0.5 * inv.a + 0.5 * inv.c + inv.tx), duX, duY, place, area.x, area.y);
    const std::optional<std::int64_t> v0 = anchored(fixed(0.5 * inv.b + 0.5 * inv.d + inv.ty), dvX, dvY, place, area.x, area.y);
    if (!u0 || !v0) return;
    AxisSpan uSpan(*u0 - (std::int64_t(visible.x) << kFractionBits), duY, duX, std::int64_t(visible.width) << kFractionBits);
    AxisSpan vSpan(*v0 - (std::int64_t(visible.y) << kFractionBits), dvY, dvX, std::int64_t(visible.height) << kFractionBits);
    // A whole-pixel shift reads source rows as they are.
    const bool shiftOnly = !smoothing && !tinted && inv.a == 1 && inv.b == 0 && inv.c == 0 && inv.d == 1 &&
                           place.linear.tx == 0 && place.linear.ty == 0;
    // The common case of sprites: sampled and laid over in one pass, clear pixels skipped; in
    // pieces of consecutive pixels where the picture is drawn at scale 1 or 2 and turned a little.
    const bool layOver = std::is_same_v<Blend, pixel::NormalBlend> && !tinted && !smoothing && !shiftOnly;
    const int widening = layOver ? NearestPieces::widening(duX, dvX) : 0;
    const NearestPieces::Wide* wide = widening ? NearestPieces::widened(src, widening) : nullptr;
    // Rows that reach past the picture read its clear border: whole rows of the area, unclipped.
    if (wide && NearestPieces::layArea(*wide, widening, *u0, *v0, duX, dvX, duY, dvY, area.width, area.height,
                                       dst.scanLine(area.y) + area.x, dst.width()))
        return;
    for (int row = 0; row < area.height; ++row) {
        std::int64_t lo = 0, hi = area.width;
        uSpan.clip(lo, hi);
        vSpan.clip(lo, hi);
        const int n = static_cast<int>(hi - lo);
        if (n <= 0) continue;
        const std::int64_t uf = *u0 + row * duY + lo * duX, vf = *v0 + row * dvY + lo * dvX;
        std::uint32_t* out = dst.scanLine(area.y + row) + area.x + lo;
        const std::uint32_t* samples = span.data();
        if (shiftOnly) {
            samples = src.scanLine(static_cast<int>(vf >> kFractionBits)) + (uf >> kFractionBits);
        } else if (layOver) {
            if (wide) NearestPieces::lay(*wide, widening, uf, vf, duX, dvX, n, out);
            else drawNearestOver(src, uf, vf, duX, dvX, n, out);
            continue;
        } else if (smoothing) {
            sampleBilinear(src, uf / kOne, vf / kOne, duX / kOne, dvX / kOne, n, span.data());
        } else {
            sampleNearest(src, uf, vf, duX, dvX, n, span.data());
        }
        if (tinted) tint.applySpan(span.data(), n);
        Blend::span(samples, out, n);
    }
}

// Draws through the placement with the blend mode's span loop.
template <class Blend>
void drawPlaced(BitmapData& dst, const BitmapData& src, const IntRect& visible, const Placement& place,
                pixel::Tint tint, const IntRect& area, bool smoothing) {
    // An enlarged picture is tinted once, source pixel by source pixel, instead of once per
    // destination pixel. The copy keeps its storage between draws.
    const BitmapData* source = &src;
    thread_local BitmapData tinted;
    if (!tint.isIdentity() && std::abs(place.linear.determinant()) >= 1) {
        tinted = src;
        tint.applySpan(tinted.pixels(), src.width() * src.height());
        tint = {};
        source = &tinted;
    }
    drawRows<Blend>(dst, *source, visible, place, tint, area, smoothing);
}

// The samples of a placement with no whole part, clear around them, trimmed to what is not clear.
SpriteRasterCache::Raster sampleRaster(const BitmapData& src, const IntRect& visible, const Matrix& linear,
                                       const pixel::Tint& tint, bool smoothing, const IntRect& bounds) {
    BitmapData samples(bounds.width, bounds.height);
    drawPlaced<StoreSamples>(samples, src, visible, {linear, -bounds.x, -bounds.y}, tint, {0, 0, bounds.width, bounds.height},
                             smoothing);
    const IntRect drawn = visibleBounds(samples);
    if (drawn.isEmpty()) return {};
    SpriteRasterCache::Raster raster{samples.copyRect(drawn), bounds.x + drawn.x, bounds.y + drawn.y, {}};
    raster.runs = PixelRuns(raster.pixels);
    return raster;
}

// n opaque pixels laid over: copied.
void copyOpaque(const std::uint32_t* s, std::uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    auto copy4 = [&](int at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at)));
    };
    if (n >= 4) {
        for (; i + 4 <= n; i += 4) copy4(i);
        // The last few again with the four before them: the same values, written twice.
        if (i < n) copy4(n - 4);
        return;
    }
#endif
    for (; i < n; ++i) d[i] = s[i];
}

// The raster blended at the placement's whole part, clipped: its runs only, as clear pixels change
// nothing in any blend mode.
template <class Blend>
void blendRaster(BitmapData& dst, const SpriteRasterCache::Raster& raster, const Placement& place, const IntRect* clip) {
    const std::int64_t left = place.x + raster.x, top = place.y + raster.y;
    IntRect limits{0, 0, dst.width(), dst.height()};
    if (clip) limits = limits.intersected(*clip);
    // Far placements are off every bitmap; the rest fit an int.
    if (raster.pixels.isNull() || left >= limits.right() || top >= limits.bottom() ||
        left + raster.pixels.width() <= limits.x || top + raster.pixels.height() <= limits.y)
        return;
    const IntRect area = IntRect{int(left), int(top), raster.pixels.width(), raster.pixels.height()}.intersected(limits);
    const int x0 = area.x - int(left), x1 = area.right() - int(left);
    for (int row = area.y; row < area.bottom(); ++row) {
        const int r = row - int(top);
        // Both indexed from the first column inside the limits, raster column x0.
        const std::uint32_t* in = raster.pixels.scanLine(r) + x0;
        std::uint32_t* line = dst.scanLine(row) + area.x;
        for (const PixelRuns::Run* k = raster.runs.begin(r); k != raster.runs.end(r); ++k) {
            const PixelRuns::Run& run = *k;
            const int from = std::max(run.start, x0) - x0, to = std::min(run.start + run.length, x1) - x0;
            if (from >= to) continue;
            if (std::is_same_v<Blend, pixel::NormalBlend> && run.opaque) copyOpaque(in + from, line + from, to - from);
            else Blend::span(in + from, line + from, to - from);
        }
    }
}

// The colour of a large picture of one colour: known from how it was made (a light tinted anew
// is filled with its colour), or found by its runs when it has been drawn unchanged before.
std::optional<std::uint32_t> oneColourOf(const BitmapData& src) {
    if (src.width() * src.height() < PixelRuns::kLarge) return std::nullopt;
    if (const std::optional<std::uint32_t> colour = src.solidColour()) return colour;
    const PixelRuns* runs = PixelRuns::known(src);
    return runs ? runs->colour() : std::nullopt;
}

// A large picture of one colour multiplied over the bitmap at a whole-pixel position (a light
// over a scene): every pixel it covers is multiplied by the one colour. False when the picture is
// not known to be such a one.
bool multiplyByOneColour(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const IntRect* clip) {
    const std::optional<std::uint32_t> colour = oneColourOf(src);
    if (!colour) return false;
    const IntRect area = touchedArea(dst, {0, 0, src.width(), src.height()}, matrix, clip);
    for (int y = area.y; y < area.bottom(); ++y) pixel::multiplyByOne(*colour, dst.scanLine(y) + area.x, area.width);
    return true;
}

// Reuses or keeps the samples of a placement drawn again the same way; draws directly otherwise.
template <class Blend>
void drawWith(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const Placement& place,
              const pixel::Tint& tint, const IntRect* clip, bool smoothing) {
    // Clear pixels change nothing in any blend mode, so nearest sampling visits only the
    // picture's visible part. (Bilinear sampling blends edge pixels with their neighbours.)
    auto visibleOf = [&] { return smoothing ? IntRect{0, 0, src.width(), src.height()} : knownVisibleBounds(src); };
    auto drawDirectly = [&](const IntRect& visible) {
        const IntRect area = touchedArea(dst, visible, matrix, clip);
        if (!area.isEmpty()) drawPlaced<Blend>(dst, src, visible, place, tint, area, smoothing);
    };
    const bool plainShift = !smoothing && tint.isIdentity() && place.linear.a == 1 && place.linear.b == 0 &&
                            place.linear.c == 0 && place.linear.d == 1 && place.linear.tx == 0 && place.linear.ty == 0;
    if (plainShift) {
        if constexpr (std::is_same_v<Blend, pixel::MultiplyBlend>)
            if (multiplyByOneColour(dst, src, matrix, clip)) return;
        const IntRect visible = visibleOf();
        if (!visible.isEmpty()) drawDirectly(visible);
        return;
    }
    SpriteRasterCache& cache = BitmapDrawer::rasterCache();
    const SpriteRasterCache::Key key{src.generation(), place.linear.a, place.linear.b, place.linear.c, place.linear.d,
                                     place.linear.tx, place.linear.ty, {tint.r, tint.g, tint.b, tint.a}, smoothing};
    const SpriteRasterCache::Raster* raster = nullptr;
    const SpriteRasterCache::Verdict verdict = cache.look(key, &raster);
    if (verdict == SpriteRasterCache::Verdict::Reuse) {
        blendRaster<Blend>(dst, *raster, place, clip);
        return;
    }
    const IntRect visible = visibleOf();
    if (visible.isEmpty()) return;
    if (verdict == SpriteRasterCache::Verdict::DrawDirectly) {
        drawDirectly(visible);
        return;
    }
    // The samples cover the bounds of the visible part placed at the fractional translation alone.
    const IntRect bounds = transformedBounds(visible, place.linear);
    if (bounds.isEmpty() || !cache.fits(std::size_t(bounds.width) * bounds.height * sizeof(std::uint32_t))) {
        drawDirectly(visible);
        return;
    }
    SpriteRasterCache::Raster fresh = sampleRaster(src, visible, place.linear, tint, smoothing, bounds);
    raster = cache.keep(key, fresh);  // takes it when it fits
    blendRaster<Blend>(dst, raster ? *raster : fresh, place, clip);
}

}  // namespace

SpriteRasterCache& BitmapDrawer::rasterCache() {
    thread_local SpriteRasterCache cache;
    return cache;
}

void BitmapDrawer::draw(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const ColorTransform& colour,
                        BlendMode blend, const IntRect* clip, bool smoothing) {
    const std::optional<Matrix> inv = matrix.inverted();
    // Fixed-point positions bound the shrinking: a picture drawn at under a ten-thousandth of
    // its size is not drawn at all.
    if (!inv || std::abs(inv->a) > 1e4 || std::abs(inv->b) > 1e4 || std::abs(inv->c) > 1e4 || std::abs(inv->d) > 1e4)
        return;
    // A picture off the bitmap (or outside the clip) is not looked at.
    if (touchedArea(dst, {0, 0, src.width(), src.height()}, matrix, clip).isEmpty()) return;
    const pixel::Tint tint = pixel::Tint::from(colour);
    if (tint.a == 0) return;
    const std::optional<Placement> place = Placement::of(matrix);
    if (!place) return;
    switch (blend) {
    case BlendMode::Normal: drawWith<pixel::NormalBlend>(dst, src, matrix, *place, tint, clip, smoothing); break;
    case BlendMode::Screen: drawWith<pixel::ScreenBlend>(dst, src, matrix, *place, tint, clip, smoothing); break;
    case BlendMode::Multiply: drawWith<pixel::MultiplyBlend>(dst, src, matrix, *place, tint, clip, smoothing); break;
    case BlendMode::Overlay: drawWith<pixel::OverlayBlend>(dst, src, matrix, *place, tint, clip, smoothing); break;
    }
}

}  // namespace rt
