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
    if (!out.isNull()) scaleNearestArea(src, zoom, 0, 0, w, h, out.scanLine(0), w);
}

void scaleNearestArea(const BitmapData& src, int zoom, int x0, int y0, int x1, int y1, std::uint32_t* out,
                      std::ptrdiff_t outStride) {
    zoom = std::max(1, zoom);
    const int w = x1 - x0;
    for (int y = y0; y < y1;) {
        const std::uint32_t* in = src.scanLine(y / zoom);
        std::uint32_t* row = out + std::ptrdiff_t(y - y0) * outStride;
        if (zoom == 1) {
            std::memcpy(row, in + x0, sizeof(std::uint32_t) * w);
            ++y;
            continue;
        }
        if (zoom == 2) {
            // Both rows of a doubled row at once when both are inside the area.
            const bool pair = (y & 1) == 0 && y + 1 < y1;
            std::uint32_t* bottom = pair ? row + outStride : row;
            int x = x0;
            if (x & 1) {
                row[0] = bottom[0] = in[x >> 1];
                ++x;
            }
            if (x < x1) doubleRow(in + (x >> 1), row + (x - x0), bottom + (x - x0), x1 - x);
            y += pair ? 2 : 1;
            continue;
        }
        for (int x = x0; x < x1; ++x) row[x - x0] = in[x / zoom];
        // The other rows of this block inside the area repeat this one.
        const int blockEnd = std::min(y1, (y / zoom + 1) * zoom);
        for (int r = y + 1; r < blockEnd; ++r)
            std::memcpy(out + std::ptrdiff_t(r - y0) * outStride, row, sizeof(std::uint32_t) * w);
        y = blockEnd;
    }
}

}  // namespace rt
