#pragma once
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
    // nearly one pixel, for a step of `dv` down the source of less than a row: 1 or 2, or 0 when
    // pieces would be too short to pay.
    static int widening(std::int64_t du, std::int64_t dv);

    // `picture` with each pixel repeated `times` times side by side, kept by generation for the
    // next draws of the same picture. Null for a picture too large to keep.
    static const BitmapData* widened(const BitmapData& picture, int times);

    // Lays n pixels over `out`: pixel k takes pixel ((v + k dv) >> 32, (u + k du) >> 32) of `wide`
    // (positions in the widened picture, all inside it), opaque ones copied, translucent ones laid
    // over, clear ones skipped. |du - 1| and |dv| are below one pixel (widening()).
    static void lay(const BitmapData& wide, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, int n,
                    std::uint32_t* out);
};

}  // namespace rt
