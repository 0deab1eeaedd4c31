#include <gtest/gtest.h>

#include <cmath>

#include "runtime/GlyphRasterizer.h"

namespace rt {
namespace {

using Mode = GlyphRasterizer::Mode;
using Mask = GlyphRasterizer::Mask;
using C = FontData::PathCommand;

// Outlines are written in quarter pixels: at size kEmUnits / 4 a glyph unit is a quarter pixel.
constexpr double kQuarterPixels = FontData::kEmUnits / 4.0;

struct Point {
    double x, y;  // pixels
};

std::int32_t units(double px) { return static_cast<std::int32_t>(std::lround(px * 4)); }

void addPolygon(FontData::Glyph& g, const std::vector<Point>& corners) {
    g.path.push_back({C::MoveTo, units(corners[0].x), units(corners[0].y)});
    for (std::size_t i = 1; i < corners.size(); ++i) g.path.push_back({C::LineTo, units(corners[i].x), units(corners[i].y)});
    g.path.push_back({C::LineTo, units(corners[0].x), units(corners[0].y)});
}

FontData::Glyph polygon(const std::vector<Point>& corners) {
    FontData::Glyph g;
    addPolygon(g, corners);
    return g;
}

Mask rasterize(const FontData::Glyph& g, Mode mode, IntRect clip = {-100, -100, 200, 200}) {
    return GlyphRasterizer::rasterize(g, kQuarterPixels, 0, 0, clip, mode);
}

// Coverage of pixel (x, y) in 0..1; 0 outside the mask.
double coverage(const Mask& m, int x, int y) {
    const int mx = x - m.left, my = y - m.top;
    if (mx < 0 || my < 0 || mx >= m.width || my >= m.height) return 0;
    return m.at(mx, my) / 255.0;
}

double totalCoverage(const Mask& m) {
    double sum = 0;
    for (std::uint8_t c : m.coverage) sum += c / 255.0;
    return sum;
}

// Even-odd inside test of a point against a polygon.
bool inside(const std::vector<Point>& poly, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        if ((a.y <= y) != (b.y <= y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

double shoelace(const std::vector<Point>& poly) {
    double twice = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) twice += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return std::fabs(twice) / 2;
}

constexpr double kByte = 1.0 / 255;  // coverage is kept in bytes

TEST(GlyphRasterizerTest, SmoothCoverageIsTheShareOfEachPixelInside) {
    // A 2 x 2 square from (0.5, 0.25): halves and quarters of pixels along its sides.
    const Mask square = rasterize(polygon({{0.5, 0.25}, {2.5, 0.25}, {2.5, 2.25}, {0.5, 2.25}}), Mode::Smooth);
    const double expected[3][3] = {{0.375, 0.75, 0.375}, {0.5, 1, 0.5}, {0.125, 0.25, 0.125}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_NEAR(coverage(square, x, y), expected[y][x], kByte) << x << "," << y;
    EXPECT_EQ(square.left, 0);
    EXPECT_EQ(square.top, 0);

    // A right triangle over 4 x 4 pixels: full below the diagonal, half on it, none above.
    const Mask triangle = rasterize(polygon({{0, 0}, {4, 0}, {0, 4}}), Mode::Smooth);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(coverage(triangle, x, y), x + y < 3 ? 1 : x + y == 3 ? 0.5 : 0, kByte) << x << "," << y;

    // Slanted edges both ways, drawn clockwise and anticlockwise: the area is the polygon's.
    const std::vector<Point> slanted{{0.25, 0.25}, {5.75, 2.25}, {1.75, 4.75}};
    const std::vector<Point> backwards(slanted.rbegin(), slanted.rend());
    for (const auto& poly : {slanted, backwards}) EXPECT_NEAR(totalCoverage(rasterize(polygon(poly), Mode::Smooth)), shoelace(poly), 0.05);
}

TEST(GlyphRasterizerTest, CurvesAreFollowedClosely) {
    // A parabola over the chord from (0, 4) to (8, 4) with its control at (4, -4): the area between
    // them is 2/3 of chord x rise, 2/3 x 8 x 4.
    FontData::Glyph arch;
    arch.path = {{C::MoveTo, units(0), units(4)}, {C::QuadTo, units(8), units(4), units(4), units(-4)}, {C::LineTo, units(0), units(4)}};
    const Mask smooth = rasterize(arch, Mode::Smooth);
    EXPECT_NEAR(totalCoverage(smooth), 2.0 / 3 * 8 * 4, 0.4);
    // The apex at (4, 0): the row above it is empty, the pixels just under it nearly full.
    EXPECT_EQ(smooth.top, 0);
    EXPECT_GT(coverage(smooth, 3, 0) + coverage(smooth, 4, 0), 1.5);
    EXPECT_LT(coverage(smooth, 0, 0), 0.05);
}

TEST(GlyphRasterizerTest, HolesStayEmptyWhicheverWayTheirContoursRun) {
    const std::vector<Point> outer{{0, 0}, {6, 0}, {6, 6}, {0, 6}};
    const std::vector<Point> hole{{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const std::vector<Point> holeBackwards(hole.rbegin(), hole.rend());
    for (const auto& inner : {hole, holeBackwards})
        for (Mode mode : {Mode::Smooth, Mode::Crisp}) {
            FontData::Glyph ring;
            addPolygon(ring, outer);
            addPolygon(ring, inner);
            const Mask m = rasterize(ring, mode);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) {
                    const bool inHole = x >= 2 && x < 4 && y >= 2 && y < 4;
                    EXPECT_EQ(coverage(m, x, y), inHole ? 0 : 1) << x << "," << y << " mode " << int(mode);
                }
        }
}

TEST(GlyphRasterizerTest, CrispCoversPixelsWhoseCentreIsInside) {
    const std::vector<std::vector<Point>> shapes{
        {{0.5, 0.25}, {2.5, 0.25}, {2.5, 2.25}, {0.5, 2.25}},  // centres on its left edge are in, on its right out
        {{0.25, 0.25}, {5.75, 2.25}, {1.75, 4.75}},
        {{0, 0}, {4, 0}, {0, 4}},
    };
    for (const auto& shape : shapes) {
        const Mask m = rasterize(polygon(shape), Mode::Crisp);
        for (std::uint8_t c : m.coverage) ASSERT_TRUE(c == 0 || c == 255);
        for (int y = -1; y < 7; ++y)
            for (int x = -1; x < 7; ++x)
                EXPECT_EQ(coverage(m, x, y), inside(shape, x + 0.5, y + 0.5) ? 1 : 0) << x << "," << y;
    }
    const Mask square = rasterize(polygon(shapes[0]), Mode::Crisp);
    EXPECT_EQ(totalCoverage(square), 4);
}

TEST(GlyphRasterizerTest, ClipKeepsTheCoverageOfThePixelsLeft) {
    // The same slanted triangle whole and cut by clips on each side: what is left is unchanged.
    const FontData::Glyph triangle = polygon({{-0.75, 0.25}, {5.75, 2.25}, {1.75, 6.75}});
    const IntRect clips[] = {{2, -10, 20, 20}, {-10, -10, 13, 20}, {-10, 3, 20, 20}, {-10, -10, 20, 12}, {1, 1, 3, 3}};
    for (Mode mode : {Mode::Smooth, Mode::Crisp}) {
        const Mask whole = rasterize(triangle, mode);
        for (const IntRect& clip : clips) {
            const Mask part = rasterize(triangle, mode, clip);
            ASSERT_GE(part.left, clip.x);
            ASSERT_GE(part.top, clip.y);
            ASSERT_LE(part.left + part.width, clip.right());
            ASSERT_LE(part.top + part.height, clip.bottom());
            for (int y = -2; y < 9; ++y)
                for (int x = -2; x < 9; ++x) {
                    const bool kept = x >= clip.x && x < clip.right() && y >= clip.y && y < clip.bottom();
                    EXPECT_EQ(coverage(part, x, y), kept ? coverage(whole, x, y) : 0)
                        << x << "," << y << " clip " << clip.x << "," << clip.y << " mode " << int(mode);
                }
        }
        EXPECT_TRUE(rasterize(triangle, mode, {20, 20, 5, 5}).coverage.empty());
    }
}

TEST(GlyphRasterizerTest, GlyphWithoutOutlineOrWithWildCoordinatesIsSafe) {
    EXPECT_TRUE(rasterize(FontData::Glyph{}, Mode::Smooth).coverage.empty());
    // Coordinates far outside any picture, as a broken font may hold: only the clip is touched.
    FontData::Glyph wild;
    wild.path = {{C::MoveTo, -2000000000, -2000000000}, {C::LineTo, 2000000000, -1000},
                 {C::QuadTo, 1000, 2000000000, 2000000000, 2000000000}, {C::LineTo, -2000000000, -2000000000}};
    for (Mode mode : {Mode::Smooth, Mode::Crisp}) {
        const Mask m = GlyphRasterizer::rasterize(wild, 16, 0, 0, {0, 0, 30, 20}, mode);
        EXPECT_LE(m.width, 30);
        EXPECT_LE(m.height, 20);
    }
}

}  // namespace
}  // namespace rt
