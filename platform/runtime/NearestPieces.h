#pragma once
#include <cstddef>
#include <cstdint>

#include "BitmapData.h"

namespace rt {

// The nearest lay-over of a row whose samples step by nearly a whole pixel of a picture: a row
// of a sprite drawn at scale 1 or 2 with a small turn. Read from the picture widened by that
// scale (each pixel repeated side by side), such a row is a few pieces, each a run of
// consecutive pixels of one widened row, which are laid four at a time. Positions are fixed point
// with 32 fraction bits as in the per-pixel walk, and every pixel takes the same sample.
class NearestPieces {
public:
    // The widening that makes a step of `du` (source pixels per destination pixel, fixed point)
    // nearly one pixel, for a step of `dv` down the source of a sixteenth of a row at most: 1 or
    // 2, or 0 when pieces would be too short to pay.
    static int widening(std::int64_t du, std::int64_t dv);

    // Clear pixels around a widened picture on every side, so that a row may run past the
    // picture's edges: what it reads there changes nothing.
    static constexpr int kBorder = 8;

    // A picture widened for drawing, and whether each of its pixels is opaque or clear (0): then
    // a sample is laid without telling the two apart.
    struct Wide {
        BitmapData pixels;
        bool opaqueOrClear = false;
    };

    // `picture` with each pixel repeated `times` times side by side and kBorder clear pixels
    // around, kept by generation for the next draws of the same picture. Null at the picture's
    // first sight (a picture made anew for every draw is not widened) and for a picture too
    // large to keep.
    static const Wide* widened(const BitmapData& picture, int times);

    // Lays the rows of a width x height area, the first at `firstRow`, `stride` pixels apart: the
    // pixel at column x of row y takes the picture's pixel at ((v0 + x dvX + y dvY) >> 32,
    // (u0 + x duX + y duY) >> 32), positions in the picture as it was before widening. Lays
    // nothing and returns false when some pixel's position is outside the border.
    static bool layArea(const Wide& wide, int times, std::int64_t u0, std::int64_t v0, std::int64_t duX,
                        std::int64_t dvX, std::int64_t duY, std::int64_t dvY, int width, int height,
                        std::uint32_t* firstRow, std::ptrdiff_t stride);

    // Lays n pixels over `out`: pixel k takes the picture's pixel at ((v + k dv) >> 32,
    // (u + k du) >> 32), positions in the picture as it was before widening, all inside the
    // border; opaque ones copied, translucent ones laid over, clear ones skipped. The steps are
    // ones widening() gives `times` for.
    static void lay(const Wide& wide, int times, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                    int n, std::uint32_t* out);
};

}  // namespace rt
