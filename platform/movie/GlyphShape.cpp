/*
 * Writes and reads a glyph path as a bit stream of moves, lines and curves. Both directions track
 * the current point in x and y, because moves are absolute but edges are stored as differences, so
 * a wrong point would shift the edges up to the next move. The reader takes more than the writer
 * makes, such as other style widths and style changes without a move.
 */
#include "movie/GlyphShape.h"

#include <algorithm>
#include <stdexcept>

#include "movie/ByteReader.h"
#include "movie/ByteWriter.h"

namespace rt {

namespace {

// The 4-bit field ends at 15, so an edge has at most 17 bits and its deltas run from -65536 to
// 65535.
constexpr int kMaxEdgeBits = 17;  // UB[4] holds n - 2
// Sums are made in 64 bits and checked against this limit, so the casts to 32 bits in read lose
// nothing.
constexpr std::int64_t kMaxCoordinate = std::int64_t(1) << 30;

enum StyleFlag : std::uint32_t { NewStyles = 0x10, LineStyle = 0x08, FillStyle1 = 0x04, FillStyle0 = 0x02, MoveTo = 0x01 };

int edgeBits(std::initializer_list<std::int64_t> deltas) {
    // Starts at 2 because the field holds the width minus 2 and cannot state less.
    int bits = 2;
    for (std::int64_t d : deltas) bits = std::max(bits, ByteWriter::signedBits(d));
    if (bits > kMaxEdgeBits) throw std::invalid_argument("glyph edge too long for its bit field");
    return bits;
}

}  // namespace

void GlyphShape::write(const std::vector<FontData::PathCommand>& path, ByteWriter& out) {
    out.u8(0x10);  // one fill bit, no line bits
    if (!path.empty() && path.front().kind != FontData::PathCommand::MoveTo)
        throw std::invalid_argument("glyph path does not start with MoveTo");
    std::int64_t x = 0, y = 0;
    for (const FontData::PathCommand& c : path) {
        switch (c.kind) {
        case FontData::PathCommand::MoveTo: {
            // A move stores its width as it is in 5 bits, without the offset of 2 that edges use,
            // hence the limit of 31.
            int bits = std::max(ByteWriter::signedBits(c.x), ByteWriter::signedBits(c.y));
            if (bits > 31) throw std::invalid_argument("glyph point too far out for its bit field");
            out.ub(1, 0);
            out.ub(5, FillStyle1 | MoveTo);
            out.ub(5, bits);
            out.sb(bits, c.x);
            out.sb(bits, c.y);
            out.ub(1, 1);  // fill style 1
            break;
        }
        case FontData::PathCommand::LineTo: {
            std::int64_t dx = c.x - x, dy = c.y - y;
            int bits = edgeBits({dx, dy});
            out.ub(2, 0b11);
            out.ub(4, bits - 2);
            // A slanted line holds both deltas, a straight one a direction bit and a single delta.
            // From (10, 10) to (10, 60) dx is 0 and dy is 50, so the bit is 1 and 50 goes out in 7
            // bits. A line of no length is written as a vertical one with delta 0.
            if (dx != 0 && dy != 0) {
                out.ub(1, 1);
                out.sb(bits, std::int32_t(dx));
                out.sb(bits, std::int32_t(dy));
            } else {
                out.ub(1, 0);
                out.ub(1, dx == 0 ? 1 : 0);
                out.sb(bits, std::int32_t(dx == 0 ? dy : dx));
            }
            break;
        }
        case FontData::PathCommand::QuadTo: {
            // The end point is stored relative to the control point, not to the start: from (0, 0)
            // by (10, 0) to (10, 10) gives 10, 0, 0, 10.
            std::int64_t cdx = c.cx - x, cdy = c.cy - y, adx = c.x - c.cx, ady = c.y - c.cy;
            int bits = edgeBits({cdx, cdy, adx, ady});
            out.ub(2, 0b10);
            out.ub(4, bits - 2);
            for (std::int64_t d : {cdx, cdy, adx, ady}) out.sb(bits, std::int32_t(d));
            break;
        }
        }
        x = c.x;
        y = c.y;
    }
    // Six zero bits are a style change without flags, which read takes as the end.
    out.ub(6, 0);  // end record
    out.alignToByte();
}

std::vector<FontData::PathCommand> GlyphShape::read(ByteReader& in) {
    std::uint8_t bits = in.u8();
    int fillBits = bits >> 4, lineBits = bits & 0x0F;
    std::vector<FontData::PathCommand> path;
    std::int64_t x = 0, y = 0;
    auto add = [&](FontData::PathCommand::Kind kind, std::int64_t nx, std::int64_t ny, std::int64_t cx, std::int64_t cy) {
        if (std::max({std::abs(nx), std::abs(ny), std::abs(cx), std::abs(cy)}) > kMaxCoordinate)
            in.fail("glyph coordinate out of range");
        // When the shape opens with an edge, the point is still (0, 0). A move to it goes in
        // first, so a path that is not empty starts with MoveTo, as write demands.
        if (path.empty() && kind != FontData::PathCommand::MoveTo)
            path.push_back({FontData::PathCommand::MoveTo, std::int32_t(x), std::int32_t(y), 0, 0});
        path.push_back({kind, std::int32_t(nx), std::int32_t(ny), std::int32_t(cx), std::int32_t(cy)});
        x = nx;
        y = ny;
    };
    for (;;) {
        // A first bit of 0 means a style change or the end, 1 an edge; for an edge the next bit
        // tells straight from curved.
        if (in.ub(1) == 0) {
            std::uint32_t flags = in.ub(5);
            if (flags == 0) break;
            if (flags & NewStyles) in.fail("glyph shape defines new styles");
            if (flags & MoveTo) {
                int n = static_cast<int>(in.ub(5));
                std::int64_t mx = in.sb(n);
                std::int64_t my = in.sb(n);
                add(FontData::PathCommand::MoveTo, mx, my, 0, 0);
            }
            // Style numbers are read only to step over their bits, in this fixed order; the path
            // does not keep them.
            if (flags & FillStyle0) in.ub(fillBits);
            if (flags & FillStyle1) in.ub(fillBits);
            if (flags & LineStyle) in.ub(lineBits);
        } else if (in.ub(1) == 1) {
            int n = static_cast<int>(in.ub(4)) + 2;
            std::int64_t dx = 0, dy = 0;
            if (in.ub(1) == 1) {
                dx = in.sb(n);
                dy = in.sb(n);
            } else if (in.ub(1) == 1) {
                dy = in.sb(n);
            } else {
                dx = in.sb(n);
            }
            add(FontData::PathCommand::LineTo, x + dx, y + dy, 0, 0);
        } else {
            int n = static_cast<int>(in.ub(4)) + 2;
            // Declarators are initialised from left to right, so the fields come out in stored
            // order. As arguments of one call their order would be open.
            std::int64_t cdx = in.sb(n), cdy = in.sb(n), adx = in.sb(n), ady = in.sb(n);
            add(FontData::PathCommand::QuadTo, x + cdx + adx, y + cdy + ady, x + cdx, y + cdy);
        }
    }
    in.alignToByte();
    return path;
}

}  // namespace rt
