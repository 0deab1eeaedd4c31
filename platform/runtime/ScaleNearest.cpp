#include "ScaleNearest.h"

#include <algorithm>
#include <cstring>

#include "BitmapData.h"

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
            for (int x = 0; x + 1 < w; x += 2) row[x] = row[x + 1] = in[x >> 1];
            if (w & 1) row[w - 1] = in[(w - 1) >> 1];
        } else {
            for (int x = 0; x < w; ++x) row[x] = in[x / zoom];
        }
        // The other rows of this block repeat the first.
        for (int r = 1; r < zoom && y + r < h; ++r)
            std::memcpy(out.scanLine(y + r), row, sizeof(std::uint32_t) * w);
    }
}

}  // namespace rt
