#include "NearestPieces.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "PixelOps.h"

namespace rt {
namespace {

constexpr int kFractionBits = 32;
constexpr std::int64_t kOne = std::int64_t(1) << kFractionBits;

#if defined(__SSE2__)
// Four samples of which some are translucent: apart, as they are rare in sprites.
[[gnu::noinline]] void blendFour(__m128i in, std::uint32_t* d) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), pixel::over4(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d))));
}
#endif

// Four consecutive samples laid over four consecutive pixels; samples that are all opaque or clear
// when kOpaqueOrClear.
template <bool kOpaqueOrClear>
inline void layFour(const std::uint32_t* s, std::uint32_t* d) {
#if defined(__SSE2__)
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i opaque;
    if constexpr (kOpaqueOrClear) {
        opaque = _mm_srai_epi32(in, 31);  // the top bit tells them apart
    } else {
        opaque = _mm_cmpeq_epi32(_mm_srai_epi32(in, 24), _mm_set1_epi32(-1));
        const __m128i clear = _mm_cmpeq_epi32(in, _mm_setzero_si128());
        if (_mm_movemask_epi8(_mm_or_si128(opaque, clear)) != 0xFFFF) [[unlikely]] {
            blendFour(in, d);
            return;
        }
    }
    // Opaque samples replace, clear ones (which are 0) keep what is under them.
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(in, _mm_andnot_si128(opaque, under)));
#else
    for (int i = 0; i < 4; ++i) pixel::layOver(s[i], d[i]);
#endif
}

// One sample laid over one pixel; an opaque or a clear one when kOpaqueOrClear.
template <bool kOpaqueOrClear>
inline void layOne(std::uint32_t s, std::uint32_t& d) {
    if constexpr (kOpaqueOrClear) d = s | (d & ~static_cast<std::uint32_t>(static_cast<std::int32_t>(s) >> 31));
    else pixel::layOver(s, d);
}

// Whether fixed-point position p lies in the pixel starting at `first`.
inline bool within(std::int64_t p, std::int64_t first) { return std::uint64_t(p - first) < std::uint64_t(kOne); }

// How many of the pixels 0, 1, ... (at most `most`, at least 1) keep the slow position
// p + j dp in the pixel p is in: estimated in floating point (perStep is 1 / |dp|),
// then made exact by the fixed-point positions themselves.
inline int stays(std::int64_t p, std::int64_t dp, double perStep, int most) {
    const std::int64_t first = (p >> kFractionBits) << kFractionBits;
    // Mostly all of them: the last stays, then, p being monotonic, so do the others.
    if (within(p + (most - 1) * dp, first)) return most;
    const std::int64_t room = dp > 0 ? first + kOne - p : p - first;
    const double estimate = double(room) * perStep;
    std::int64_t last = estimate < most ? std::int64_t(estimate) : most - 1;
    while (!within(p + last * dp, first)) --last;
    while (last + 1 < most && within(p + (last + 1) * dp, first)) ++last;
    return static_cast<int>(last + 1);
}

// The steps of one draw's rows, as the walk along a row uses them.
struct Steps {
    std::int64_t dv, across, dw;  // across = |dv|, dw = du - 1
    double perGroup, perW;        // 1 / (4 |dv|) and 1 / |dw|, 0 for none

    Steps(std::int64_t du, std::int64_t dvAlong)
        : dv(dvAlong), across(std::abs(dv)), dw(du - kOne), perGroup(dv ? 0.25 / double(across) : 0),
          perW(dw ? 1 / std::abs(double(dw)) : 0) {}
};

// Lays n pixels of a row from (u, v). Pixel k reads column (u + k du) >> 32 = ((w + k dw) >> 32) + k
// with w = u: over a stretch where the slow position w stays in one pixel, the columns are
// consecutive.
// The steps come by value, so that they stay in registers across the out-of-line blend; the row is
// inlined into the loop over an area's rows.
template <bool kOpaqueOrClear>
[[gnu::always_inline]] inline void layRow(const BitmapData& wide, Steps steps, std::int64_t u, std::int64_t v, int n, std::uint32_t* out) {
    const auto [dv, across, dw, perGroup, perW] = steps;
    std::int64_t w = u;
    for (int k = 0; k < n;) {
        const int stretch = stays(w, dw, perW, n - k);
        const std::int64_t column = (w >> kFractionBits) + k;
        std::uint32_t* at = out + k;
        // Pieces of the stretch on one row: the whole groups of four whose fourth pixel is on it
        // (then, v being monotonic, so are the three before it), then one at a time.
        for (int i = 0; i < stretch;) {
            const std::int64_t rowStart = (v >> kFractionBits) << kFractionBits;
            const std::uint32_t* in = wide.scanLine(static_cast<int>(v >> kFractionBits)) + column;
            // Pixel j from here is on the row while j |dv| is at most the room v has left on it.
            const std::int64_t room = dv >= 0 ? rowStart + kOne - 1 - v : v - rowStart;
            std::int64_t groups = (stretch - i) >> 2;
            if ((4 * groups - 1) * across > room) {
                // Not all of them: as many as the room holds, estimated, then made exact.
                std::int64_t g = room < 3 * across ? 0 : std::int64_t(double(room - 3 * across) * perGroup) + 1;
                while (g > 0 && (4 * g - 1) * across > room) --g;
                while ((4 * g + 3) * across <= room) ++g;
                groups = g;
            }
            for (const int end = i + 4 * static_cast<int>(groups); i < end; i += 4) layFour<kOpaqueOrClear>(in + i, at + i);
            v += 4 * groups * dv;
            for (; i < stretch && within(v, rowStart); ++i, v += dv) layOne<kOpaqueOrClear>(in[i], at[i]);
        }
        w += stretch * dw;
        k += stretch;
    }
}

// A position along a row of the picture, in the widened picture with its border.
std::int64_t widenedColumn(int times, std::int64_t u) { return times * u + NearestPieces::kBorder * kOne; }
std::int64_t widenedRow(std::int64_t v) { return v + NearestPieces::kBorder * kOne; }

// Pictures widened for drawing, by generation and widening.
struct Widened {
    std::uint64_t generation = 0;  // none is 0
    int times = 0;
    std::unique_ptr<NearestPieces::Wide> picture;
};

// Rows of n pixels, the first from (u, v), each next one (duRow, dvRow) on and `stride` pixels
// down.
template <bool kOpaqueOrClear>
void layRows(const BitmapData& wide, Steps steps, std::int64_t u, std::int64_t v, std::int64_t duRow, std::int64_t dvRow,
             int n, int rows, std::uint32_t* out, std::ptrdiff_t stride) {
    for (int y = 0; y < rows; ++y, u += duRow, v += dvRow, out += stride) layRow<kOpaqueOrClear>(wide, steps, u, v, n, out);
}

// The rows laid with the walk the picture's pixels allow.
void layRows(const NearestPieces::Wide& wide, Steps steps, std::int64_t u, std::int64_t v, std::int64_t duRow,
             std::int64_t dvRow, int n, int rows, std::uint32_t* out, std::ptrdiff_t stride) {
    if (wide.opaqueOrClear) layRows<true>(wide.pixels, steps, u, v, duRow, dvRow, n, rows, out, stride);
    else layRows<false>(wide.pixels, steps, u, v, duRow, dvRow, n, rows, out, stride);
}

}  // namespace

int NearestPieces::widening(std::int64_t du, std::int64_t dv) {
    // Pieces pay when they are long: a row changes source rows at most every sixteen pixels (a
    // turn of a few degrees), and where the widened step is off one pixel by an eighth at most,
    // its columns slip at most every eight.
    if (dv < -kOne / 16 || dv > kOne / 16) return 0;
    for (int times : {1, 2})
        if (std::llabs(times * du - kOne) <= kOne / 8) return times;
    return 0;
}

const NearestPieces::Wide* NearestPieces::widened(const BitmapData& picture, int times) {
    // Sprites: a picture past this size once widened, border included, is not kept (nor drawn in
    // pieces), so that the 64 kept take at most 4 MB.
    constexpr int kLargest = 128 * 128;
    const int wideWidth = picture.width() * times + 2 * kBorder, wideHeight = picture.height() + 2 * kBorder;
    if (picture.isNull() || wideWidth * wideHeight > kLargest) return nullptr;
    thread_local std::array<Widened, 64> kept;
    const std::uint64_t generation = picture.generation();
    // Pictures made one after another (a sheet's frames) have consecutive generations: each its
    // own slot, whichever widening.
    Widened& w = kept[(generation + std::uint64_t(times - 1) * (kept.size() / 2)) % kept.size()];
    if (w.generation != generation || w.times != times) {
        w = {generation, times, nullptr};
        return nullptr;
    }
    if (!w.picture) {
        auto wide = std::make_unique<Wide>(Wide{BitmapData(wideWidth, wideHeight), true});
        for (int y = 0; y < picture.height(); ++y) {
            const std::uint32_t* in = picture.scanLine(y);
            std::uint32_t* out = wide->pixels.scanLine(y + kBorder) + kBorder;
            for (int x = 0; x < picture.width() * times; ++x) out[x] = in[x / times];
            for (int x = 0; x < picture.width(); ++x) wide->opaqueOrClear &= in[x] == 0 || in[x] >= 0xFF000000u;
        }
        w.picture = std::move(wide);
    }
    return w.picture.get();
}

bool NearestPieces::layArea(const Wide& wide, int times, std::int64_t u0, std::int64_t v0, std::int64_t duX,
                            std::int64_t dvX, std::int64_t duY, std::int64_t dvY, int width, int height,
                            std::uint32_t* firstRow, std::ptrdiff_t stride) {
    // Positions far enough from any picture to overflow are outside it.
    constexpr std::int64_t kFar = std::int64_t(1) << 56;
    for (const std::int64_t p : {u0, v0, duX, dvX, duY, dvY})
        if (p <= -kFar || p >= kFar) return false;
    const std::int64_t u = widenedColumn(times, u0), v = widenedRow(v0);
    const std::int64_t du = times * duX, duRow = times * duY;
    // The positions are affine in the pixel: inside at the four corners, inside everywhere.
    for (const int y : {0, height - 1})
        for (const int x : {0, width - 1}) {
            const std::int64_t cu = u + x * du + y * duRow, cv = v + x * dvX + y * dvY;
            if (cu < 0 || cv < 0 || cu >= std::int64_t(wide.pixels.width()) * kOne || cv >= std::int64_t(wide.pixels.height()) * kOne)
                return false;
        }
    const Steps steps(du, dvX);
    layRows(wide, steps, u, v, duRow, dvY, width, height, firstRow, stride);
    return true;
}

void NearestPieces::lay(const Wide& wide, int times, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                        int n, std::uint32_t* out) {
    layRows(wide, Steps(times * du, dv), widenedColumn(times, u), widenedRow(v), 0, 0, n, 1, out, 0);
}

}  // namespace rt
