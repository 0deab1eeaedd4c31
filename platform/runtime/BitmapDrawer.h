#pragma once
#include "BitmapData.h"
#include "SpriteRasterCache.h"

namespace rt {

// The transformed drawing behind BitmapData::draw. Each destination row inside the transformed
// source is done in passes over a span: sample the source (inverse-mapping each pixel centre),
// apply the colour transform, then blend the span into the row. Spans of opaque pixels multiply
// and screen four pixels at a time. Sample positions depend on the matrix's linear part, the
// fractional part of its translation and the pixel's offset from the whole part: a picture drawn
// again the same way but moved by whole pixels gives the same samples, which the thread's raster
// cache keeps (SpriteRasterCache).
class BitmapDrawer {
public:
    // The cache of the calling thread's draws.
    static SpriteRasterCache& rasterCache();

    static void draw(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const ColorTransform& colour,
                     BlendMode blend, const IntRect* clip, bool smoothing);
};

}  // namespace rt
