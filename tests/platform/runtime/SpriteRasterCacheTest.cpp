#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HalfClearBackdrop.h"
#include "runtime/BitmapData.h"
#include "runtime/BitmapDrawer.h"
#include "runtime/SpriteRasterCache.h"

namespace rt {
namespace {

// A figure with clear margins, a clear hole and a half-clear band, so that skipped, laid-over
// and blended pixels all occur.
BitmapData figure() {
    BitmapData b(13, 17);
    for (int y = 1; y < 16; ++y)
        for (int x = 2; x < 12; ++x)
            if (!(x == 6 && y == 5)) b.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 19) << 16 | std::uint32_t(y * 13) << 8 | 0x40);
    b.fillRect({2, 12, 10, 2}, 0x80FF8000);
    return b;
}

struct Draw {
    std::string name;
    Matrix matrix;
    ColorTransform colour;
    BlendMode blend = BlendMode::Normal;
    bool smoothing = false;
};

std::vector<Draw> draws() {
    return {
        {"scaled 2, turned, fractional", Matrix{}.translate(-6.5, -17).scale(2, 2).rotate(0.031).translate(20.37, 40.5), {}},
        {"scaled 2 x 2.13", Matrix{}.translate(-6.5, -17).scale(2, 2.13).translate(11.75, 44.0625), {}},
        {"turned and tinted", Matrix{}.rotate(-0.6).translate(18.25, 22.875), ColorTransform::fromTint(0x80C0FF, 1)},
        {"faded, multiply", Matrix{}.scale(1.5, 1.5).translate(3.25, 4.75), ColorTransform::fromTint(0xFFFFFF, 0.5), BlendMode::Multiply},
        {"screen, shrunk", Matrix{}.scale(0.7, 0.55).translate(30.125, 9.875), {}, BlendMode::Screen},
        {"overlay, mirrored", Matrix{}.scale(-2, 1).translate(40.5, 12.25), {}, BlendMode::Overlay},
        {"half-pixel shift", Matrix{}.translate(10.5, 7.5), {}},
        {"smoothed", Matrix{}.scale(1.8, 1.8).rotate(0.3).translate(25.625, 6.375), {}, BlendMode::Normal, true},
        {"whole-pixel shift, tinted", Matrix{}.translate(5, 6), ColorTransform::fromTint(0xFF4040, 1)},
    };
}

Matrix shifted(Matrix m, double dx, double dy) { return m.translate(dx, dy); }

double fraction(double v) { return v - std::floor(v); }

BitmapData drawn(const BitmapData& src, const Draw& d, const Matrix& m, const IntRect* clip = nullptr) {
    BitmapData canvas = halfClearBackdrop();
    canvas.draw(src, m, d.colour, d.blend, clip, d.smoothing);
    return canvas;
}

// The first draw with a key is a direct draw: the reference every later one must match.
BitmapData freshDraw(const BitmapData& src, const Draw& d, const Matrix& m, const IntRect* clip = nullptr) {
    BitmapDrawer::rasterCache().clear();
    return drawn(src, d, m, clip);
}

// Draws `m` twice so that its samples are kept.
void keepSamples(const BitmapData& src, const Draw& d, const Matrix& m) {
    BitmapDrawer::rasterCache().clear();
    drawn(src, d, m);
    drawn(src, d, m);
}

// A kept draw, reused at whole-pixel shifts (on the canvas, partly off it, off it, under a clip),
// gives exactly the pixels of a fresh draw there.
TEST(SpriteRasterCacheTest, ReusedSamplesGiveThePixelsOfAFreshDraw) {
    const BitmapData src = figure();
    const IntRect clip{8, 5, 30, 20};
    struct Shift {
        double dx, dy;
        const IntRect* clip;
    };
    const Shift shifts[] = {{0, 0, nullptr}, {3, -2, nullptr}, {-25, 7, nullptr}, {30, 30, nullptr}, {200, -300, nullptr}, {1, 1, &clip}};
    int reusedShifted = 0;
    for (const Draw& d : draws()) {
        for (const Shift& s : shifts) {
            const Matrix m = shifted(d.matrix, s.dx, s.dy);
            const BitmapData expected = freshDraw(src, d, m, s.clip);
            keepSamples(src, d, d.matrix);
            const std::uint64_t before = BitmapDrawer::rasterCache().reused();
            EXPECT_EQ(drawn(src, d, m, s.clip), expected) << d.name << " shifted " << s.dx << "," << s.dy;
            // Reused wherever the picture lands and the shift kept the fractional part of the
            // translation to the bit (adding whole numbers to a double may round it).
            const bool lands = expected != halfClearBackdrop();
            const bool sameFraction = fraction(m.tx) == fraction(d.matrix.tx) && fraction(m.ty) == fraction(d.matrix.ty);
            EXPECT_EQ(BitmapDrawer::rasterCache().reused(), before + (lands && sameFraction ? 1 : 0))
                << d.name << " shifted " << s.dx << "," << s.dy;
            reusedShifted += lands && sameFraction && (s.dx != 0 || s.dy != 0);
        }
    }

    EXPECT_GT(reusedShifted, 20);
}

// The draw that keeps the samples shows the same pixels as the one before it.
TEST(SpriteRasterCacheTest, TheDrawThatKeepsTheSamplesMatchesADirectDraw) {
    const BitmapData src = figure();
    for (const Draw& d : draws()) {
        BitmapDrawer::rasterCache().clear();
        const BitmapData direct = drawn(src, d, d.matrix);
        EXPECT_EQ(BitmapDrawer::rasterCache().bytes(), 0u) << d.name;
        EXPECT_EQ(drawn(src, d, d.matrix), direct) << d.name;
    }
}

// Once samples are kept, a picture whose pixels, tint, angle or position changes is drawn anew.
TEST(SpriteRasterCacheTest, AChangeMadeAfterTheSamplesWereKeptShowsAtTheNextDraw) {
    const Draw base = draws()[0];
    struct Change {
        std::string name;
        void (*apply)(BitmapData& src, Draw& d);
    };
    const Change changes[] = {
        {"pixel set", [](BitmapData& src, Draw&) { src.setPixel32(5, 8, 0xFF00FF00); }},
        {"pixel set in the clear margin", [](BitmapData& src, Draw&) { src.setPixel32(0, 0, 0xFF00FFFF); }},
        {"pixels written", [](BitmapData& src, Draw&) { src.scanLine(3)[4] = 0xFF0000FF; }},
        {"rect filled", [](BitmapData& src, Draw&) { src.fillRect({2, 2, 3, 3}, 0xFFFFFFFF); }},
        {"tint", [](BitmapData&, Draw& d) { d.colour = ColorTransform::fromTint(0xFF8080, 1); }},
        {"faded", [](BitmapData&, Draw& d) { d.colour.alphaMultiplier = 0.75; }},
        {"angle", [](BitmapData&, Draw& d) { d.matrix = Matrix{}.translate(-6.5, -17).scale(2, 2).rotate(0.032).translate(20.37, 40.5); }},
        {"fractional position", [](BitmapData&, Draw& d) { d.matrix.translate(0.25, 0); }},
        {"blend mode", [](BitmapData&, Draw& d) { d.blend = BlendMode::Screen; }},
    };
    for (const Change& change : changes) {
        BitmapData src = figure();
        Draw d = base;
        keepSamples(src, d, d.matrix);
        change.apply(src, d);
        const BitmapData shown = drawn(src, d, d.matrix);
        EXPECT_EQ(shown, freshDraw(src, d, d.matrix)) << change.name;
        EXPECT_NE(shown, freshDraw(figure(), base, base.matrix)) << change.name << " changed nothing";
    }
}

// A copy holds the same pixels and may use the same samples; a change to either is its own.
TEST(SpriteRasterCacheTest, ACopySharesSamplesUntilEitherChanges) {
    const Draw d = draws()[2];
    BitmapData original = figure();
    keepSamples(original, d, d.matrix);
    BitmapData copy = original;
    const std::uint64_t before = BitmapDrawer::rasterCache().reused();
    const BitmapData copyShown = drawn(copy, d, d.matrix);
    EXPECT_EQ(BitmapDrawer::rasterCache().reused(), before + 1);
    EXPECT_EQ(copyShown, freshDraw(original, d, d.matrix));

    keepSamples(original, d, d.matrix);
    copy.setPixel32(6, 6, 0xFFFFFF00);
    const BitmapData changedCopyShown = drawn(copy, d, d.matrix);
    EXPECT_EQ(changedCopyShown, freshDraw(copy, d, d.matrix));
    keepSamples(original, d, d.matrix);
    const BitmapData originalShown = drawn(original, d, d.matrix);
    EXPECT_EQ(originalShown, freshDraw(figure(), d, d.matrix));
}

// The samples kept stay within the budget, the least recently used leaving first.
TEST(SpriteRasterCacheTest, KeptSamplesStayWithinTheBudget) {
    SpriteRasterCache cache(4 * 100 * 4);  // four rasters of 100 pixels
    auto key = [](int i) {
        SpriteRasterCache::Key k;
        k.generation = std::uint64_t(i + 1);
        return k;
    };
    auto raster = [] { return SpriteRasterCache::Raster{BitmapData(10, 10, 0xFF123456), 0, 0, {}}; };
    const SpriteRasterCache::Raster* found = nullptr;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cache.look(key(i), &found), SpriteRasterCache::Verdict::DrawDirectly);
        EXPECT_EQ(cache.look(key(i), &found), SpriteRasterCache::Verdict::Keep);
        SpriteRasterCache::Raster r = raster();
        ASSERT_NE(cache.keep(key(i), r), nullptr);
        EXPECT_LE(cache.bytes(), 4u * 100 * 4);
        if (i == 3) {
            EXPECT_EQ(cache.look(key(0), &found), SpriteRasterCache::Verdict::Reuse);  // key 0 used again
        }
    }
    EXPECT_EQ(cache.look(key(0), &found), SpriteRasterCache::Verdict::Reuse);
    EXPECT_EQ(cache.look(key(5), &found), SpriteRasterCache::Verdict::Reuse);
    EXPECT_NE(cache.look(key(1), &found), SpriteRasterCache::Verdict::Reuse);

    SpriteRasterCache::Raster huge{BitmapData(40, 40), 0, 0, {}};
    EXPECT_EQ(cache.keep(key(9), huge), nullptr);
    EXPECT_EQ(huge.pixels.width(), 40);
}

// A frame drawn again from its start repeats draws just made: they keep nothing and use what is
// kept, and the next frame's draws go on as if the repeat had not been.
TEST(SpriteRasterCacheTest, DrawsRepeatedOverTheSameFrameAreNoSecondSight) {
    SpriteRasterCache& cache = BitmapDrawer::rasterCache();
    const BitmapData src = figure();
    for (const Draw& d : draws()) {
        SCOPED_TRACE(d.name);
        const BitmapData reference = freshDraw(src, d, d.matrix);
        {
            const SpriteRasterCache::Repeat repeat(cache);
            EXPECT_EQ(drawn(src, d, d.matrix), reference);
            {
                const SpriteRasterCache::Repeat nested(cache);
            }
            for (int again = 0; again < 2; ++again) EXPECT_EQ(drawn(src, d, d.matrix), reference);
            EXPECT_EQ(cache.bytes(), 0u) << "a repeated draw was kept";
        }
        // The next frame's draw is the key's second sight: its samples are kept, then reused.
        EXPECT_EQ(drawn(src, d, d.matrix), reference);
        const std::size_t kept = cache.bytes();
        EXPECT_GT(kept, 0u) << "the draw after the repeat was not kept";
        const std::uint64_t reused = cache.reused();
        {
            const SpriteRasterCache::Repeat repeat(cache);
            EXPECT_EQ(drawn(src, d, d.matrix), reference);
        }
        EXPECT_EQ(cache.reused(), reused + 1);
        EXPECT_EQ(cache.bytes(), kept);
    }
}

}  // namespace
}  // namespace rt
