#include "GlyphRasterizer.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// How far a straight piece may stray from the curve it follows, in pixels.
constexpr double kFlatness = 1.0 / 16;
constexpr int kMaxPiecesPerCurve = 64;

struct Edge {
    double x0, y0, x1, y1;
};

// The outline in pixels as straight pieces, each contour closed. A coordinate is taken as
// units * size / em, which is exact wherever the pixel position is (a pixel face's corners).
std::vector<Edge> flatten(const FontData::Glyph& glyph, double size, double originX, double originY) {
    auto px = [&](std::int32_t x) { return originX + x * size / FontData::kEmUnits; };
    auto py = [&](std::int32_t y) { return originY + y * size / FontData::kEmUnits; };
    std::vector<Edge> edges;
    double startX = originX, startY = originY, x = originX, y = originY;
    auto closeContour = [&] {
        if (x != startX || y != startY) edges.push_back({x, y, startX, startY});
    };
    for (const FontData::PathCommand& cmd : glyph.path) {
        const double toX = px(cmd.x), toY = py(cmd.y);
        switch (cmd.kind) {
        case FontData::PathCommand::MoveTo:
            closeContour();
            startX = toX, startY = toY;
            break;
        case FontData::PathCommand::LineTo:
            edges.push_back({x, y, toX, toY});
            break;
        case FontData::PathCommand::QuadTo: {
            const double cx = px(cmd.cx), cy = py(cmd.cy);
            // A quadratic strays from its chord by at most |p0 - 2c + p1| / 4, and n equal steps
            // cut that by n squared.
            const double bend = std::hypot(x - 2 * cx + toX, y - 2 * cy + toY) / 4;
            const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / kFlatness))), 1, kMaxPiecesPerCurve);
            double lastX = x, lastY = y;
            for (int i = 1; i <= n; ++i) {
                const double t = double(i) / n, u = 1 - t;
                const double nx = i == n ? toX : u * u * x + 2 * u * t * cx + t * t * toX;
                const double ny = i == n ? toY : u * u * y + 2 * u * t * cy + t * t * toY;
                edges.push_back({lastX, lastY, nx, ny});
                lastX = nx, lastY = ny;
            }
            break;
        }
        }
        x = toX, y = toY;
    }
    closeContour();
    return edges;
}

// Adds a piece of edge that lies within one pixel row to that row's cells: each cell gets the
// signed area of its part right of the piece, the next cell the rest of the piece's height, so
// that a running sum along the row gives every pixel's signed coverage. Parts left of the row's
// first pixel act as if on its left border; parts right of its last pixel touch nothing shown.
void addRowPiece(double* cells, int width, double xa, double xb, double height) {
    if (xa > xb) std::swap(xa, xb);
    if (xb - xa < 1e-12) {
        if (xa <= 0) {
            cells[0] += height;
        } else if (xa < width) {
            const int i = static_cast<int>(xa);
            const double f = xa - i;
            cells[i] += height * (1 - f);
            cells[i + 1] += height * f;
        }
        return;
    }
    const double perPixel = height / (xb - xa);
    if (xa < 0) {
        const double end = std::min(xb, 0.0);
        cells[0] += perPixel * (end - xa);
        xa = end;
    }
    if (xa >= width) return;
    xb = std::min(xb, double(width));
    for (int i = static_cast<int>(std::floor(xa)); i < xb; ++i) {
        const double from = std::max(xa, double(i)), to = std::min(xb, i + 1.0);
        if (to <= from) continue;
        const double part = perPixel * (to - from), mid = (from + to) / 2 - i;
        cells[i] += part * (1 - mid);
        cells[i + 1] += part * mid;
    }
}

void coverSmooth(const std::vector<Edge>& edges, GlyphRasterizer::Mask& mask) {
    const int w = mask.width, h = mask.height, stride = w + 2;
    std::vector<double> cells(std::size_t(stride) * h, 0.0);
    for (Edge e : edges) {
        if (e.y0 == e.y1) continue;
        double direction = 1;
        if (e.y0 > e.y1) std::swap(e.x0, e.x1), std::swap(e.y0, e.y1), direction = -1;
        const double slope = (e.x1 - e.x0) / (e.y1 - e.y0);
        const int firstRow = static_cast<int>(std::clamp(std::floor(e.y0), 0.0, double(h)));
        const int lastRow = static_cast<int>(std::clamp(std::ceil(e.y1) - 1, -1.0, h - 1.0));
        for (int row = firstRow; row <= lastRow; ++row) {
            const double ya = std::max(e.y0, double(row)), yb = std::min(e.y1, row + 1.0);
            if (yb <= ya) continue;
            addRowPiece(&cells[std::size_t(row) * stride], w, e.x0 + (ya - e.y0) * slope,
                        e.x0 + (yb - e.y0) * slope, direction * (yb - ya));
        }
    }
    for (int row = 0; row < h; ++row) {
        double sum = 0;
        for (int x = 0; x < w; ++x) {
            sum += cells[std::size_t(row) * stride + x];
            // Even-odd: winding 1 is inside, 2 outside again; in between, the share inside.
            double v = std::fmod(std::fabs(sum), 2.0);
            if (v > 1) v = 2 - v;
            mask.coverage[std::size_t(row) * w + x] = static_cast<std::uint8_t>(std::lround(std::min(v, 1.0) * 255));
        }
    }
}

void coverCrisp(const std::vector<Edge>& edges, GlyphRasterizer::Mask& mask) {
    std::vector<double> crossings;
    for (int row = 0; row < mask.height; ++row) {
        const double centre = row + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            // Each edge counts from its upper end, included, to its lower end, excluded.
            if ((e.y0 <= centre) == (e.y1 <= centre)) continue;
            crossings.push_back(e.x0 + (centre - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre x + 0.5 lies in [from, to).
            const double from = std::max(0.0, std::ceil(crossings[i] - 0.5));
            const double to = std::min(double(mask.width), std::ceil(crossings[i + 1] - 0.5));
            for (int x = static_cast<int>(from); x < to; ++x) mask.coverage[std::size_t(row) * mask.width + x] = 255;
        }
    }
}

}  // namespace

GlyphRasterizer::Mask GlyphRasterizer::rasterize(const FontData::Glyph& glyph, double size, int originX,
                                                 int originY, const IntRect& clip, Mode mode) {
    Mask mask;
    std::vector<Edge> edges = flatten(glyph, size, originX, originY);
    if (edges.empty() || clip.isEmpty()) return mask;
    double minX = edges[0].x0, maxX = minX, minY = edges[0].y0, maxY = minY;
    for (const Edge& e : edges) {
        minX = std::min({minX, e.x0, e.x1}), maxX = std::max({maxX, e.x0, e.x1});
        minY = std::min({minY, e.y0, e.y1}), maxY = std::max({maxY, e.y0, e.y1});
    }
    // The pixels the outline's box touches, inside the clip (compared as doubles: a broken
    // font's coordinates need not fit an int).
    const double left = std::max(std::floor(minX), double(clip.x)), right = std::min(std::ceil(maxX), double(clip.right()));
    const double top = std::max(std::floor(minY), double(clip.y)), bottom = std::min(std::ceil(maxY), double(clip.bottom()));
    if (right <= left || bottom <= top) return mask;
    mask.left = static_cast<int>(left), mask.top = static_cast<int>(top);
    mask.width = static_cast<int>(right - left), mask.height = static_cast<int>(bottom - top);
    mask.coverage.assign(std::size_t(mask.width) * mask.height, 0);
    for (Edge& e : edges) e.x0 -= left, e.x1 -= left, e.y0 -= top, e.y1 -= top;
    if (mode == Mode::Smooth) coverSmooth(edges, mask);
    else coverCrisp(edges, mask);
    return mask;
}

}  // namespace rt
