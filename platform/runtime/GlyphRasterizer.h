#pragma once
#include <cstdint>
#include <vector>

#include "BitmapData.h"
#include "FontData.h"

namespace rt {

// Turns a glyph's outline (lines and quadratic curves, filled even-odd) into the coverage of the
// pixels it touches, scanline by scanline. The glyph's origin is given on a whole pixel, so a
// glyph's coverage is the same wherever it is placed.
//
// - Smooth: each pixel gets the exact share of its area inside the outline (curves are followed
//   by straight pieces within a sixteenth of a pixel). An outline whose edges lie on pixel
//   boundaries, a pixel face at its design size, covers every pixel fully or not at all.
// - Crisp: a pixel is fully covered when its centre lies inside the outline, else not at all.
//   A centre on a left or top edge is inside, one on a right or bottom edge outside.
class GlyphRasterizer {
public:
    enum class Mode { Smooth, Crisp };

    // Coverage of the pixels from (left, top), width x height of them, rows top to bottom:
    // 0 outside, 255 fully inside.
    struct Mask {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
        std::uint8_t at(int x, int y) const { return coverage[std::size_t(y) * width + x]; }
    };

    // The glyph at `size` pixels per em with its origin at pixel corner (originX, originY),
    // limited to the pixels inside `clip`.
    static Mask rasterize(const FontData::Glyph& glyph, double size, int originX, int originY,
                          const IntRect& clip, Mode mode);
};

}  // namespace rt
