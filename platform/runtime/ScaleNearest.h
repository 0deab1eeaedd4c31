#pragma once
#include <cstddef>
#include <cstdint>

namespace rt {

class BitmapData;

// Enlarges `src` by a whole `zoom` (>= 1) into `out`, nearest pixel: every source pixel becomes a
// zoom x zoom block. `out` is resized to src size x zoom when it has another size, so a caller
// that presents every frame keeps one `out` and pays for no allocation.
void scaleNearest(const BitmapData& src, int zoom, BitmapData& out);

// The pixels [x0, x1) x [y0, y1) of `src` enlarged by `zoom`, in enlarged coordinates, written
// into a buffer of another owner: `out` is where enlarged pixel (x0, y0) goes, `outStride` the
// distance between its rows in pixels. The area must lie inside src size x zoom.
void scaleNearestArea(const BitmapData& src, int zoom, int x0, int y0, int x1, int y1, std::uint32_t* out,
                      std::ptrdiff_t outStride);

}  // namespace rt
