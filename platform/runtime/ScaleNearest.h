#pragma once

namespace rt {

class BitmapData;

// Enlarges `src` by a whole `zoom` (>= 1) into `out`, nearest pixel: every source pixel becomes a
// zoom x zoom block. `out` is resized to src size x zoom when it has another size, so a caller
// that presents every frame keeps one `out` and pays for no allocation.
void scaleNearest(const BitmapData& src, int zoom, BitmapData& out);

}  // namespace rt
