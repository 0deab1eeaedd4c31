#pragma once
#include <cstdint>
#include <vector>

#include "runtime/FontData.h"

namespace rt {

class ByteReader;
class ByteWriter;

// A glyph outline as a SHAPE record: one fill bit, no line style; each contour starts with a
// move-to that selects fill style 1; straight and quadratic edges hold deltas.
class GlyphShape {
public:
    // Appends the shape (byte aligned). Throws std::invalid_argument when a delta does not fit a
    // 17-bit edge field or a path does not start with MoveTo.
    static void write(const std::vector<FontData::PathCommand>& path, ByteWriter& out);

    // Reads one shape from `in` (the glyph's own slice). Throws MovieError on records a glyph does
    // not hold, on coordinates beyond +-2^30 and on data that ends before the end record.
    static std::vector<FontData::PathCommand> read(ByteReader& in);
};

}  // namespace rt
