#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include <QImage>

#include "runtime/BitmapData.h"
#include "runtime/ScaleNearest.h"

namespace rt {
namespace {

// Channels of two unpremultiplied colours differ by at most `tolerance`.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " != 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

std::uint32_t drawOnePixel(std::uint32_t backdrop, std::uint32_t source, BlendMode mode, ColorTransform ct = {}) {
    BitmapData dst(1, 1, backdrop);
    const BitmapData src(1, 1, source);
    dst.draw(src, Matrix{}, ct, mode);
    return dst.getPixel32(0, 0);
}

TEST(BitmapDataTest, PixelsKeepTheirColourThroughThePremultipliedStore) {
    BitmapData b(2, 1);
    b.setPixel32(0, 0, 0x80FF8040);
    b.setPixel32(1, 0, 0xFF123456);
    EXPECT_TRUE(near(b.getPixel32(0, 0), 0x80FF8040));
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF123456u);
    EXPECT_EQ(b.pixels()[0] >> 24, 0x80u);
    EXPECT_EQ((b.pixels()[0] >> 16) & 0xFF, 0x80u);  // red premultiplied by alpha
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    EXPECT_EQ(b.getPixel32(2, 0), 0u);
    b.setPixel32(5, 5, 0xFFFFFFFF);  // ignored
}

struct BlendCase {
    const char* name;
    BlendMode mode;
    std::uint32_t backdrop, source, expected;
};

TEST(BitmapDataTest, BlendModesOnKnownPixels) {
    const BlendCase cases[] = {
        {"normal opaque", BlendMode::Normal, 0xFF204060, 0xFFC08040, 0xFFC08040},
        {"normal half alpha", BlendMode::Normal, 0xFF000000, 0x80FFFFFF, 0xFF808080},
        {"multiply", BlendMode::Multiply, 0xFF80FF40, 0xFF808080, 0xFF408020},
        {"multiply by white keeps", BlendMode::Multiply, 0xFF123456, 0xFFFFFFFF, 0xFF123456},
        {"multiply half alpha", BlendMode::Multiply, 0xFFFFFFFF, 0x80000000, 0xFF7F7F7F},
        {"screen", BlendMode::Screen, 0xFF808080, 0xFF808080, 0xFFC0C0C0},
        {"screen with black keeps", BlendMode::Screen, 0xFF123456, 0xFF000000, 0xFF123456},
        // overlay: the backdrop decides. Dark backdrop 0x40 multiplies: 2 * 0x40 * 0x80 / 255;
        // light backdrop 0xC0 screens: 1 - 2 (1 - 0xC0)(1 - 0x80).
        {"overlay dark backdrop", BlendMode::Overlay, 0xFF404040, 0xFF808080, 0xFF404040},
        {"overlay light backdrop", BlendMode::Overlay, 0xFFC0C0C0, 0xFF808080, 0xFFC0C0C0},
        {"overlay mixed channels", BlendMode::Overlay, 0xFF20E080, 0xFFFF0000, 0xFF40C000 | 0x01},
        {"clear source changes nothing", BlendMode::Multiply, 0xFF123456, 0x00000000, 0xFF123456},
        {"onto clear backdrop", BlendMode::Screen, 0x00000000, 0xFF336699, 0xFF336699},
    };
    for (const BlendCase& c : cases) {
        EXPECT_TRUE(near(drawOnePixel(c.backdrop, c.source, c.mode), c.expected, 2)) << c.name;
    }
}

// Rows are blended four pixels at a time where they can be; every pixel must come out as the
// same pair blended alone. Backdrops opaque (as game screens are) and partly clear, sources of
// every alpha; the copy that lays pictures over others too.
TEST(BitmapDataTest, RowsBlendExactlyAsSinglePixels) {
    std::mt19937 random(11);
    auto colour = [&](bool opaque) {
        const std::uint32_t alphas[] = {0x00, 0x01, 0x7F, 0x80, 0xC3, 0xFE, 0xFF, 0xFF};
        const std::uint32_t a = opaque ? 0xFF : alphas[random() % 8];
        return a << 24 | (random() & 0xFFFFFF);
    };
    constexpr int kWidth = 67;
    for (const bool opaqueBackdrop : {true, false}) {
        BitmapData backdrop(kWidth, 1), source(kWidth, 1);
        for (int x = 0; x < kWidth; ++x) {
            backdrop.setPixel32(x, 0, colour(opaqueBackdrop || x % 5 != 0));
            source.setPixel32(x, 0, colour(x < 8));  // a run of opaque sources first
        }
        for (const BlendMode mode : {BlendMode::Normal, BlendMode::Multiply, BlendMode::Screen, BlendMode::Overlay}) {
            BitmapData drawn = backdrop, copied = backdrop;
            drawn.draw(source, Matrix{}, {}, mode);
            copied.copyPixels(source, {0, 0, kWidth, 1}, 0, 0, true);
            for (int x = 0; x < kWidth; ++x) {
                BitmapData one = backdrop.copyRect({x, 0, 1, 1});
                one.draw(source.copyRect({x, 0, 1, 1}), Matrix{}, {}, mode);
                ASSERT_EQ(drawn.pixels()[x], one.pixels()[0]) << int(mode) << " at " << x << (opaqueBackdrop ? "" : ", partly clear backdrop");
                if (mode == BlendMode::Normal) ASSERT_EQ(copied.pixels()[x], one.pixels()[0]) << "copy at " << x;
            }
        }
    }
}

TEST(BitmapDataTest, OverlayDiffersFromSwappedOverlay) {
    // Overlay is not symmetric: dark source on light backdrop brightens, not darkens.
    const std::uint32_t lightBackdrop = drawOnePixel(0xFFE0E0E0, 0xFF202020, BlendMode::Overlay);
    EXPECT_GT(lightBackdrop & 0xFF, 0x90u);
    const std::uint32_t darkBackdrop = drawOnePixel(0xFF202020, 0xFFE0E0E0, BlendMode::Overlay);
    EXPECT_LT(darkBackdrop & 0xFF, 0x40u);
}

TEST(BitmapDataTest, TintMultipliesTheColourAndAlphaFades) {
    // A white picture tinted 0xFF8000 at alpha 0.5 over black.
    EXPECT_TRUE(near(drawOnePixel(0xFF000000, 0xFFFFFFFF, BlendMode::Normal, ColorTransform::fromTint(0xFF8000, 0.5)),
                     0xFF804000));
    // Tint of a translucent picture onto a clear bitmap keeps its colour and alpha.
    EXPECT_TRUE(near(drawOnePixel(0x00000000, 0x80FFFFFF, BlendMode::Normal, ColorTransform::fromTint(0x00FF00, 1)),
                     0x8000FF00));
    // Alpha 0 draws nothing.
    EXPECT_EQ(drawOnePixel(0xFF102030, 0xFFFFFFFF, BlendMode::Normal, ColorTransform::fromTint(0xFFFFFF, 0)),
              0xFF102030u);
    // Tint then multiply: the tinted source multiplies the backdrop.
    EXPECT_TRUE(near(drawOnePixel(0xFFFFFFFF, 0xFFFFFFFF, BlendMode::Multiply, ColorTransform::fromTint(0x804020, 1)),
                     0xFF804020));
}

// A 3 x 2 source whose pixels are all different.
BitmapData numbered() {
    BitmapData b(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.setPixel32(x, y, 0xFF000000 | (x * 0x40 + 0x10) << 16 | (y * 0x80 + 0x10) << 8);
    return b;
}

TEST(BitmapDataTest, NearestSamplingUnderIntegerScale) {
    const BitmapData src = numbered();
    BitmapData dst(8, 6);
    Matrix m;
    m.scale(2, 2);
    m.translate(1, 1);
    dst.draw(src, m);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
            EXPECT_EQ(dst.getPixel32(x, y), inside ? src.getPixel32((x - 1) / 2, (y - 1) / 2) : 0u) << x << "," << y;
        }
}

TEST(BitmapDataTest, NearestSamplingUnderQuarterTurnAndFlip) {
    const BitmapData src = numbered();
    // A quarter turn clockwise (y down) about the origin, then moved back into view.
    Matrix turn;
    turn.rotate(std::numbers::pi / 2);
    turn.translate(2, 0);
    BitmapData turned(2, 3);
    turned.draw(src, turn);
    // Source (x, y) lands on destination (1 - y, x).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(turned.getPixel32(1 - y, x), src.getPixel32(x, y)) << x << "," << y;

    Matrix flip{-1, 0, 0, 1, 3, 0};
    BitmapData mirrored(3, 2);
    mirrored.draw(src, flip);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(mirrored.getPixel32(2 - x, 0), src.getPixel32(x, 0));
}

TEST(BitmapDataTest, RotatedDrawPaintsPixelsWhoseCentresMapInside) {
    // A 10 x 10 opaque square turned 45 degrees about its centre: a diamond whose painted pixels
    // are exactly those with the centre inside it.
    const BitmapData square(10, 10, 0xFFFFFFFF);
    Matrix m;
    m.translate(-5, -5);
    m.rotate(std::numbers::pi / 4);
    m.translate(10, 10);
    BitmapData dst(20, 20);
    dst.draw(square, m);
    int painted = 0;
    const double half = 5 * std::sqrt(2.0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const double d = std::abs(x + 0.5 - 10) + std::abs(y + 0.5 - 10);
            if (std::abs(d - half) < 1e-6) continue;  // on the edge: either way is right
            EXPECT_EQ(dst.getPixel32(x, y), d < half ? 0xFFFFFFFFu : 0u) << x << "," << y;
            painted += dst.getPixel32(x, y) != 0;
        }
    EXPECT_NEAR(painted, 100, 12);
}

// Nearest drawing against the rule itself, pixel by pixel: a destination pixel shows the source
// pixel under its centre mapped back. The picture has clear margins and a clear hole, which the
// drawing skips without changing what lands where.
TEST(BitmapDataTest, NearestDrawingFollowsTheCentreRuleUnderAnyTransform) {
    BitmapData src(13, 9);
    for (int y = 2; y < 8; ++y)
        for (int x = 3; x < 11; ++x)
            if (!(x == 6 && y == 4)) src.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 19) << 16 | std::uint32_t(y * 27));
    const Matrix cases[] = {
        Matrix{}.scale(2, 2).rotate(0.17).translate(20.3, 11.7),
        Matrix{}.scale(3.1, 1.7).rotate(-2.4).translate(40.2, 35.9),
        Matrix{}.scale(-1.3, 2.2).rotate(1.1).translate(30.6, 5.1),
        Matrix{}.scale(0.61, 0.43).translate(7.3, 9.9),
        Matrix{}.translate(-4.45, 3.55),
    };
    for (const Matrix& m : cases) {
        BitmapData drawn(60, 50, 0xFF202020);
        drawn.draw(src, m);
        const Matrix inv = *m.inverted();
        int differences = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                const Point p = inv.transformPoint({x + 0.5, y + 0.5});
                const bool inside = p.x >= 0 && p.y >= 0 && p.x < 13 && p.y < 9;
                const std::uint32_t s = inside ? src.getPixel32(int(p.x), int(p.y)) : 0;
                differences += drawn.getPixel32(x, y) != (s ? s : 0xFF202020u);
            }
        EXPECT_EQ(differences, 0) << m.a << " " << m.b << " " << m.c << " " << m.d;
    }
}

TEST(BitmapDataTest, ClipLimitsDrawingAndSingularMatrixDrawsNothing) {
    const BitmapData src(10, 10, 0xFFFF0000);
    BitmapData dst(10, 10);
    const IntRect clip{2, 3, 4, 2};
    dst.draw(src, Matrix{}, {}, BlendMode::Normal, &clip);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(dst.getPixel32(x, y) != 0, x >= 2 && x < 6 && y >= 3 && y < 5) << x << "," << y;

    BitmapData untouched(4, 4, 0xFF00FF00);
    untouched.draw(src, Matrix{0, 0, 0, 0, 1, 1});
    untouched.draw(src, Matrix{1, 0, 0, 1, 1e300, 0});
    untouched.draw(src, Matrix{1, 0, 0, 1, -50, 0});
    EXPECT_EQ(untouched, BitmapData(4, 4, 0xFF00FF00));
}

TEST(BitmapDataTest, SmoothingBlendsNeighboursAndKeepsFlatAreas) {
    BitmapData src(2, 1);
    src.setPixel32(0, 0, 0xFF000000);
    src.setPixel32(1, 0, 0xFFFFFFFF);
    BitmapData dst(4, 1);
    Matrix m;
    m.scale(2, 1);
    dst.draw(src, m, {}, BlendMode::Normal, nullptr, true);
    // Centres at source x 0.25, 0.75, 1.25, 1.75: clamped black, a quarter, three quarters, white.
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF000000u);
    EXPECT_TRUE(near(dst.getPixel32(1, 0), 0xFF404040, 2));
    EXPECT_TRUE(near(dst.getPixel32(2, 0), 0xFFBFBFBF, 2));
    EXPECT_EQ(dst.getPixel32(3, 0), 0xFFFFFFFFu);
}

TEST(BitmapDataTest, CopyPixelsClipsAtEveryEdge) {
    const BitmapData src = numbered();
    BitmapData dst(3, 2, 0xFF0000FF);
    dst.copyPixels(src, {1, 0, 5, 5}, -1, 1);  // source clipped right/bottom, destination left/bottom
    EXPECT_EQ(dst.getPixel32(0, 1), src.getPixel32(2, 0));
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF0000FFu);

    BitmapData over(1, 1, 0xFF0000FF);
    over.copyPixels(BitmapData(1, 1, 0x80FF0000), {0, 0, 1, 1}, 0, 0, true);
    EXPECT_TRUE(near(over.getPixel32(0, 0), 0xFF80007F));
    over.copyPixels(BitmapData(1, 1, 0x80FF0000), {0, 0, 1, 1}, 0, 0, false);
    EXPECT_TRUE(near(over.getPixel32(0, 0), 0x80FF0000));
}

TEST(BitmapDataTest, FillRectReplacesPixelsInsideTheBitmapOnly) {
    BitmapData b(4, 3, 0xFF0000FF);
    b.fillRect({-2, 1, 4, 5}, 0x80FF0000);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(near(b.getPixel32(x, y), x < 2 && y >= 1 ? 0x80FF0000 : 0xFF0000FF)) << x << "," << y;
    b.fillRect({10, 10, 5, 5}, 0xFFFFFFFF);  // wholly outside: nothing happens
    EXPECT_EQ(b.getPixel32(3, 0), 0xFF0000FFu);
}

TEST(BitmapDataTest, DrawLineCoversBothEnds) {
    BitmapData b(5, 3);
    b.drawLine(0, 0, 4, 2, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(4, 2), 0xFFFFFFFFu);
    int lit = 0;
    for (std::uint32_t p : std::vector<std::uint32_t>(b.pixels(), b.pixels() + 15)) lit += p != 0;
    EXPECT_EQ(lit, 5);
}

TEST(MatrixTest, InversionRoundTrips) {
    const Matrix cases[] = {
        Matrix{}.translate(3, -7),
        Matrix{}.scale(2, 0.5),
        Matrix{}.rotate(0.3).scale(-1.5, 2).translate(100, 40),
        Matrix{0.2, 1.1, -0.7, 0.4, -3, 9},
    };
    for (const Matrix& m : cases) {
        const auto inv = m.inverted();
        ASSERT_TRUE(inv.has_value());
        for (const Point p : {Point{0, 0}, Point{12.5, -3}, Point{-40, 77}}) {
            const Point back = inv->transformPoint(m.transformPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
        const Matrix id = m.concat(*inv);
        EXPECT_NEAR(id.a, 1, 1e-12);
        EXPECT_NEAR(id.b, 0, 1e-12);
        EXPECT_NEAR(id.tx, 0, 1e-9);
    }
    EXPECT_FALSE((Matrix{1, 2, 2, 4, 0, 0}.inverted().has_value()));
}

TEST(ScaleNearestTest, EveryPixelBecomesABlock) {
    // 11 wide: rows are enlarged four pixels at a time with a remainder.
    BitmapData src(11, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 11; ++x) src.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 20) << 8 | std::uint32_t(y * 100));
    for (int zoom : {1, 2, 3}) {
        BitmapData out(1, 1);
        scaleNearest(src, zoom, out);
        ASSERT_EQ(out.width(), 11 * zoom);
        ASSERT_EQ(out.height(), 2 * zoom);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.getPixel32(x, y), src.getPixel32(x / zoom, y / zoom)) << zoom << ":" << x << "," << y;
    }
}

TEST(BlendModeTest, NamesMapToModes) {
    EXPECT_EQ(blendModeFromName("multiply"), BlendMode::Multiply);
    EXPECT_EQ(blendModeFromName("screen"), BlendMode::Screen);
    EXPECT_EQ(blendModeFromName("overlay"), BlendMode::Overlay);
    EXPECT_EQ(blendModeFromName("normal"), BlendMode::Normal);
    EXPECT_EQ(blendModeFromName("Multiply"), BlendMode::Normal);
    EXPECT_EQ(blendModeFromName(nullptr), BlendMode::Normal);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// A little figure: head, body, legs on a clear background.
BitmapData figure() {
    BitmapData b(10, 16);
    b.fillRect({3, 0, 4, 4}, 0xFFF0C8A0);
    b.fillRect({1, 4, 8, 7}, 0xFFFFFFFF);
    b.fillRect({2, 11, 2, 5}, 0xFF505050);
    b.fillRect({6, 11, 2, 5}, 0xFF505050);
    return b;
}

// Draws figures turned, tinted and faded, then bands of the three blend modes over them, and
// saves the sheet as draw-sample.png in the test's folder for a person to look at.
TEST(BitmapDataTest, SampleSheetOfTurnsTintsAndBlendModes) {
    BitmapData sheet(240, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) sheet.setPixel32(x, y, 0xFF000000 | (x * 255 / 239) << 16 | 0x60 << 8 | (y * 255 / 119));
    const BitmapData man = figure();
    const std::uint32_t tints[] = {0xFFFFFF, 0xFF6060, 0x60FF60, 0x6060FF, 0xFFFF40, 0xFFFFFF};
    for (int i = 0; i < 6; ++i) {
        Matrix m;
        m.translate(-5, -8);
        m.scale(2, 2);
        m.rotate((i - 2.5) * 0.25);
        m.translate(20 + i * 40, 30);
        sheet.draw(man, m, ColorTransform::fromTint(tints[i], i == 5 ? 0.5 : 1.0));
    }
    // Grey multiplies and screens; overlay gets a colour, as grey 0x80 would leave it unchanged.
    const BitmapData grey(80, 50, 0xFF808080), yellow(80, 50, 0xFFE0E020);
    sheet.draw(grey, Matrix{}.translate(0, 65), {}, BlendMode::Multiply);
    sheet.draw(grey, Matrix{}.translate(80, 65), {}, BlendMode::Screen);
    sheet.draw(yellow, Matrix{}.translate(160, 65), {}, BlendMode::Overlay);

    // Grey 0x80 halves the backdrop under multiply and lifts it under screen.
    const std::uint32_t backdrop = 0xFF000000 | (40 * 255 / 239) << 16 | 0x60 << 8 | (100 * 255 / 119);
    EXPECT_TRUE(near(sheet.getPixel32(40, 100), drawOnePixel(backdrop, 0xFF808080, BlendMode::Multiply)));
    EXPECT_LT(sheet.getPixel32(40, 100) & 0xFF, backdrop & 0xFF);
    EXPECT_GT(sheet.getPixel32(120, 100) & 0xFF, 0x80u);
    EXPECT_EQ(sheet.getPixel32(20, 30) & 0xFFFFFF, 0xFFFFFFu);  // the first figure's body: white, untinted
    EXPECT_EQ(sheet.getPixel32(220, 30) >> 24, 0xFFu);            // the faded figure over an opaque sheet

    QImage(reinterpret_cast<const uchar*>(sheet.pixels()), sheet.width(), sheet.height(), sheet.width() * 4,
           QImage::Format_ARGB32_Premultiplied)
        .save("draw-sample.png");
}

}  // namespace
}  // namespace rt
