#include "ScaleNearest.h"

#include <algorithm>
#include <cstring>

#include "BitmapData.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

// One source row doubled into two output rows, both written from the same registers.
void doubleRow(const std::uint32_t* in, std::uint32_t* top, std::uint32_t* bottom, int w) {
    int x = 0;
#if defined(__SSE2__)
    // Four source pixels become eight: each one twice.
    for (; x + 8 <= w; x += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + (x >> 1)));
        const __m128i lo = _mm_unpacklo_epi32(v, v), hi = _mm_unpackhi_epi32(v, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + x + 4), hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bottom + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bottom + x + 4), hi);
    }
#endif
    for (; x < w; ++x) top[x] = bottom[x] = in[x >> 1];
}

}  // namespace

void scaleNearest(const BitmapData& src, int zoom, BitmapData& out) {
    zoom = std::max(1, zoom);
    const int w = std::min(src.width() * zoom, BitmapData::kMaxSide);
    const int h = std::min(src.height() * zoom, BitmapData::kMaxSide);
    if (out.width() != w || out.height() != h) out = BitmapData(w, h);
    scaleNearestRows(src, zoom, out, 0, src.height());
}

void scaleNearestRows(const BitmapData& src, int zoom, BitmapData& out, int firstRow, int endRow) {
    zoom = std::max(1, zoom);
    const int w = std::min(src.width() * zoom, BitmapData::kMaxSide);
    const int h = std::min(src.height() * zoom, BitmapData::kMaxSide);
    if (out.isNull() || out.width() != w || out.height() != h) return;
    const int yEnd = std::min(h, std::max(0, endRow) * zoom);
    for (int y = std::max(0, firstRow) * zoom; y < yEnd; y += zoom) {
        const std::uint32_t* in = src.scanLine(y / zoom);
        std::uint32_t* row = out.scanLine(y);
        if (zoom == 2 && y + 1 < h) {
            doubleRow(in, row, out.scanLine(y + 1), w);
            continue;
        }
        if (zoom == 1) {
            std::memcpy(row, in, sizeof(std::uint32_t) * w);
            continue;
        }
        for (int x = 0, sx = 0; x < w; x += zoom, ++sx) std::fill_n(row + x, std::min(zoom, w - x), in[sx]);
        // The other rows of this block repeat the first.
        for (int r = 1; r < zoom && y + r < h; ++r)
            std::memcpy(out.scanLine(y + r), row, sizeof(std::uint32_t) * w);
    }
}

}  // namespace rt
