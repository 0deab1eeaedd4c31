#include "ScaleNearest.h"

#include <algorithm>
#include <cstring>

#include "BitmapData.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

void scaleNearest(const BitmapData& src, int zoom, BitmapData& out) {
    zoom = std::max(1, zoom);
    const int w = std::min(src.width() * zoom, BitmapData::kMaxSide);
    const int h = std::min(src.height() * zoom, BitmapData::kMaxSide);
    if (out.width() != w || out.height() != h) out = BitmapData(w, h);
    if (out.isNull()) return;
    for (int y = 0; y < h; y += zoom) {
        const std::uint32_t* in = src.scanLine(y / zoom);
        std::uint32_t* row = out.scanLine(y);
        if (zoom == 2) {
            int x = 0;
#if defined(__SSE2__)
            // Four source pixels become eight: each one twice.
            for (; x + 8 <= w; x += 8) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + (x >> 1)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_unpacklo_epi32(v, v));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), _mm_unpackhi_epi32(v, v));
            }
#endif
            for (; x < w; ++x) row[x] = in[x >> 1];
        } else {
            for (int x = 0; x < w; ++x) row[x] = in[x / zoom];
        }
        // The other rows of this block repeat the first.
        for (int r = 1; r < zoom && y + r < h; ++r)
            std::memcpy(out.scanLine(y + r), row, sizeof(std::uint32_t) * w);
    }
}

}  // namespace rt
