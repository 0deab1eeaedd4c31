#pragma once
#include "BitmapData.h"

namespace rt {

// The transformed drawing behind BitmapData::draw. Each destination row inside the transformed
// source is done in passes over a span: sample the source (inverse-mapping each pixel centre),
// apply the colour transform, then blend the span into the row. Spans of opaque pixels multiply
// and screen four pixels at a time.
class BitmapDrawer {
public:
    static void draw(BitmapData& dst, const BitmapData& src, const Matrix& matrix, const ColorTransform& colour,
                     BlendMode blend, const IntRect* clip, bool smoothing);
};

}  // namespace rt
