#pragma once

namespace rt {

class BitmapData;

// Enlarges `src` by a whole `zoom` (>= 1) into `out`, nearest pixel: every source pixel becomes a
// zoom x zoom block. `out` is resized to src size x zoom when it has another size, so a caller
// that presents every frame keeps one `out` and pays for no allocation.
void scaleNearest(const BitmapData& src, int zoom, BitmapData& out);

// The same for source rows [firstRow, endRow) only; the other rows of `out` keep their pixels.
// `out` must already be src size x zoom (as scaleNearest leaves it); otherwise nothing is done.
void scaleNearestRows(const BitmapData& src, int zoom, BitmapData& out, int firstRow, int endRow);

}  // namespace rt
